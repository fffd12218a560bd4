// Figures for docs/performance.md, measured in the browser: page load to
// ready, conversions of the bundled example, the size of the shipped files. Only the size is a check (it does not depend on the machine); the
// times are reported, and written to ORDWELL_WEB_REPORT when it is set.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { startBrowser } from './support/browser.mjs';
import { example, siteDir } from './support/paths.mjs';

const SIZE_GOAL_BYTES = 320 * 1000;
const PAGE_LOADS = 7;
const CONVERSIONS = 200;

let browser;
const figures = [];

function median(values) {
  const sorted = [...values].sort((x, y) => x - y);
  return sorted[Math.floor(sorted.length / 2)];
}

function report(t, line) {
  figures.push(line);
  t.diagnostic(line);
}

before(async () => {
  browser = await startBrowser();
});

after(async () => {
  await browser.close();
  if (process.env.ORDWELL_WEB_REPORT) writeFileSync(process.env.ORDWELL_WEB_REPORT, figures.join('\n') + '\n');
});

test('the shipped files stay under 320 KB', (t) => {
  const files = readdirSync(siteDir()).map((name) => ({ name, size: statSync(join(siteDir(), name)).size }));
  const total = files.reduce((sum, file) => sum + file.size, 0);
  report(t, `shipped: ${total} bytes in ${files.length} files (` +
    files.map((file) => `${file.name} ${file.size}`).join(', ') + ')');
  assert.ok(total < SIZE_GOAL_BYTES, `${total} bytes`);
});

// Both in bytes, as the page and the API take them.
const exampleBase64 = () => readFileSync(example).toString('base64');

test('page load to ready, and the first conversion after it', async (t) => {
  const ready = [];
  const afterFiles = [];
  const firstConversion = [];
  for (let i = 0; i < PAGE_LOADS; i++) {
    // A fresh profile each time: nothing cached.
    const { page, context } = await browser.openPage();
    const figures = await page.evaluate((text) => {
      const input = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
      const start = performance.now();
      window.ordwell.convert(input);
      return {
        ready: window.ordwell.readyAt,
        filesIn: Math.max(...performance.getEntriesByType('resource').map((entry) => entry.responseEnd)),
        first: performance.now() - start,
      };
    }, exampleBase64());
    ready.push(figures.ready);
    // The page's own work once its last file has arrived: decoding and
    // compiling the module, running the scripts.
    afterFiles.push(figures.ready - figures.filesIn);
    // The first call also compiles the engine's functions.
    firstConversion.push(figures.first);
    await context.close();
  }
  report(t, `ready: median ${median(ready).toFixed(1)} ms over ${PAGE_LOADS} fresh loads ` +
    `(min ${Math.min(...ready).toFixed(1)}, max ${Math.max(...ready).toFixed(1)}); ` +
    `after the last file arrived: median ${median(afterFiles).toFixed(1)} ms`);
  report(t, `first conversion of q3config.cfg in a fresh page: median ${median(firstConversion).toFixed(2)} ms ` +
    `(min ${Math.min(...firstConversion).toFixed(2)}, max ${Math.max(...firstConversion).toFixed(2)})`);
});

test('repeated conversions of examples/q3config.cfg', async (t) => {
  const { page, context } = await browser.openPage();
  const times = await page.evaluate(([text, count]) => {
    const input = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    const spent = [];
    for (let i = 0; i < count; i++) {
      const start = performance.now();
      window.ordwell.convert(input);
      spent.push(performance.now() - start);
    }
    return spent;
  }, [exampleBase64(), CONVERSIONS]);
  await context.close();
  report(t, `repeated conversion of q3config.cfg: median ${median(times).toFixed(2)} ms over ${CONVERSIONS} ` +
    `(min ${Math.min(...times).toFixed(2)})`);
});
