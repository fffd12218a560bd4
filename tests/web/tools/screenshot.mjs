// The README's picture of the page: the bundled example tidied, a note
// opened on its input line. Usage: node tools/screenshot.mjs OUTPUT.png
import { startBrowser } from '../support/browser.mjs';
import { example } from '../support/paths.mjs';

const output = process.argv[2];
if (!output) {
  console.error('usage: node tools/screenshot.mjs OUTPUT.png');
  process.exit(2);
}

const browser = await startBrowser();
try {
  const { page } = await browser.openPage({ viewport: { width: 1200, height: 760 } });
  // The light colours, whatever the machine prefers.
  await page.emulateMedia({ colorScheme: 'light' });
  await page.setInputFiles('#config-file', example);
  await page.waitForSelector('#result:not([hidden])');
  await page.click('#notes li:nth-child(2) button');
  await page.locator('#tidy').screenshot({ path: output });
} finally {
  await browser.close();
}
