// The README's pictures of the page: the bundled example tidied, a note
// opened on its input line; on a desktop, or with "phone" on a phone's
// screen (the result as it shows there).
// Usage: node tools/screenshot.mjs OUTPUT.png [phone]
import { PHONE, startBrowser } from '../support/browser.mjs';
import { example } from '../support/paths.mjs';

const [output, screen = 'desktop'] = process.argv.slice(2);
if (!output || !['desktop', 'phone'].includes(screen)) {
  console.error('usage: node tools/screenshot.mjs OUTPUT.png [phone]');
  process.exit(2);
}

const browser = await startBrowser();
try {
  const phone = screen === 'phone';
  const viewport = phone ? PHONE : { width: 1200, height: 760 };
  const { page } = await browser.openPage({ viewport });
  // The light colours, whatever the machine prefers.
  await page.emulateMedia({ colorScheme: 'light' });
  await page.setInputFiles('#config-file', example);
  await page.waitForSelector('#result:not([hidden])');
  if (phone) {
    // What the player sees once the result is there: the status, the
    // buttons and the new config from its binds on.
    await page.locator('#tidy-status').evaluate((status) => status.scrollIntoView({ block: 'start' }));
    await page.locator('#output').evaluate((output) => {
      const lines = output.textContent.split('\n');
      const binds = lines.findIndex((line) => line.includes('** BINDS'));
      output.scrollTop = (output.scrollHeight / lines.length) * Math.max(0, binds - 1);
    });
    await page.screenshot({ path: output });
  } else {
    await page.click('#notes li:nth-child(2) button');
    await page.locator('#tidy').screenshot({ path: output });
  }
} finally {
  await browser.close();
}
