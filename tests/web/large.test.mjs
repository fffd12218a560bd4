// Large configs: the page stays responsive while one converts (in a
// worker), shows its progress (with how far a long sort got), can cancel
// it, starts again when an option changes meanwhile, and lists only the
// first 1,000 of its notes with a count of the rest.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { startBrowser } from './support/browser.mjs';
import { example } from './support/paths.mjs';
import { makeReference } from './support/reference.mjs';

const SIZE_BYTES = 10 * 1000 * 1000;
// Large enough to be still converting after the watch below, on any
// machine that runs these tests.
const CANCELLED_SIZE_BYTES = 40 * 1000 * 1000;
const NOTE_LIMIT = 1000;
// Frames while the worker converts: the page draws at least every this long.
const LONGEST_FRAME_MS = 250;
const WATCH_MS = 600;
// Lines of a new config the page shows; Download has them all.
const PREVIEW_LINES = 5000;
// Distinct settings, so that every one is a line of the new config.
const MANY_LINES = 40000;

let browser;
let scratch;
let large;
let larger;
let longSort;
let cycles;
let many;
let reference;

// 30,000 numbered names (numbers scattered) with a few bare words among
// them: a sort of some seconds that reports its progress.
function longSortConfig() {
  const words = ['auto', 'draw', 'show'];
  let seed = 7;
  const next = () => {
    seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
    return seed >>> 8;
  };
  const names = new Set();
  let config = 'seta cg_auto 1\r\nseta cg_draw 1\r\nseta cg_show 1\r\nseta cg_drawx 1\r\n';
  while (names.size < 30000) {
    const name = 'cg_' + words[next() % 3] + (next() % 100000);
    if (names.has(name)) continue;
    names.add(name);
    config += 'seta ' + name + ' 1\r\n';
  }
  return config;
}

// 4,100 names in one group with a cycle among them ("cg_ch10" before
// "cg_chatBeep" before "cg_draw2D" before "cg_ch10"): a quick sort that
// still reports.
function cyclesConfig() {
  let config = 'seta cg_chatBeep 1\r\nseta cg_draw2D 1\r\n';
  for (let i = 0; i < 4098; i++) config += 'seta cg_ch' + i + ' 1\r\n';
  return config;
}

before(async () => {
  browser = await startBrowser();
  scratch = mkdtempSync(join(tmpdir(), 'ordwell-large-'));
  // The bundled example over and over: every repeated line is a note.
  const one = readFileSync(example);
  const repeated = (size) => Buffer.concat(Array(Math.ceil(size / one.length)).fill(one));
  large = join(scratch, 'large.cfg');
  writeFileSync(large, repeated(SIZE_BYTES));
  larger = join(scratch, 'larger.cfg');
  writeFileSync(larger, repeated(CANCELLED_SIZE_BYTES));
  longSort = join(scratch, 'long.cfg');
  writeFileSync(longSort, longSortConfig());
  cycles = join(scratch, 'cycles.cfg');
  writeFileSync(cycles, cyclesConfig());
  many = join(scratch, 'many.cfg');
  writeFileSync(many, Array.from({ length: MANY_LINES }, (_, i) => 'seta cg_many' + i + ' "' + i + '"\r\n').join(''));
  reference = makeReference();
});

after(async () => {
  await browser.close();
  reference.cleanUp();
  rmSync(scratch, { recursive: true, force: true });
});

// The longest gap between two frames from now for ms.
function longestFrame(page, ms) {
  return page.evaluate((watch) => new Promise((resolve) => {
    let last = performance.now();
    let longest = 0;
    const end = last + watch;
    const frame = (now) => {
      longest = Math.max(longest, now - last);
      last = now;
      if (now < end) requestAnimationFrame(frame); else resolve(longest);
    };
    requestAnimationFrame(frame);
  }), ms);
}

test('a 40 MB config converts away from the page, with progress and Cancel', async (t) => {
  const { page, errors } = await browser.openPage();
  await page.setInputFiles('#config-file', larger);
  await page.waitForSelector('#tidy-progress:not([hidden])');
  assert.match(await page.textContent('#tidy-progress-text'), /^Tidying larger\.cfg \(40\.0 MB\)… \d+ s$/);
  assert.equal(await page.isVisible('#tidy-cancel'), true);
  assert.equal(await page.isHidden('#result'), true);

  const longest = await longestFrame(page, WATCH_MS);
  t.diagnostic(`longest frame while converting: ${longest.toFixed(1)} ms`);
  assert.equal(await page.isHidden('#result'), true, 'still converting after the watch');
  assert.ok(longest < LONGEST_FRAME_MS, `the page drew its frames while converting (longest ${longest} ms)`);

  await page.click('#tidy-cancel');
  assert.equal(await page.textContent('#tidy-status'), 'Cancelled: larger.cfg was not tidied.');
  assert.equal(await page.isHidden('#tidy-progress'), true);
  assert.equal(await page.isHidden('#result'), true);
  assert.deepEqual(errors, []);
});

test('a long sort shows how far it got, and Cancel stops it', async () => {
  const { page, errors } = await browser.openPage();
  await page.setInputFiles('#config-file', longSort);
  await page.waitForFunction(() =>
    /\. Sorting 30,004 keys: \d+%$/.test(document.getElementById('tidy-progress-text').textContent),
  null, { timeout: 60000 });
  assert.match(await page.textContent('#tidy-progress-text'), /^Tidying long\.cfg \(.+\)… \d+ s\. Sorting 30,004 keys: \d+%$/);
  const bar = await page.$eval('#tidy-progress progress', (p) => ({ max: p.max, value: p.value, set: p.hasAttribute('value') }));
  assert.equal(bar.max, 30004);
  assert.ok(bar.set && bar.value >= 0 && bar.value < 30004, 'the bar measures the sort: ' + JSON.stringify(bar));
  await page.click('#tidy-cancel');
  assert.equal(await page.textContent('#tidy-status'), 'Cancelled: long.cfg was not tidied.');
  assert.equal(await page.isHidden('#tidy-progress'), true);
  assert.equal(await page.isHidden('#result'), true);
  assert.deepEqual(errors, []);
});

test('a sort that reports is a line of the log', async () => {
  const { page, errors } = await browser.openPage();
  await page.setInputFiles('#config-file', cycles);
  await page.waitForSelector('#result:not([hidden])', { timeout: 60000 });
  assert.ok((await page.textContent('#log')).includes(
    'Reading from config...Done.\r\nSorting 4100 keys... 10% 20% 30% 40% 50% 60% 70% 80% 90% Done.\r\n' +
    'Writing to config...Done.\r\n'));
  assert.deepEqual(errors, []);
});

test('of a 10 MB config\'s notes the first 1,000 are listed, with a count of the rest', async (t) => {
  const { page, errors } = await browser.openPage();
  const start = Date.now();
  await page.setInputFiles('#config-file', large);
  await page.waitForSelector('#result:not([hidden])', { timeout: 120000 });
  t.diagnostic(`10 MB config picked to result shown: ${Date.now() - start} ms`);
  assert.equal(await page.isHidden('#tidy-progress'), true);

  // All the notes, from the API in the page.
  const all = await page.evaluate((text) => {
    const input = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    const { notes, noteLines } = window.ordwell.convert(input);
    return {
      count: notes.length,
      // Noted lines: those listed in full and those past the engine's cap.
      lines: noteLines,
      listedLines: new Set(notes.map((note) => note.line)).size,
      last: notes[999].line + ': ' + notes[999].kind + ': ' + notes[999].text,
    };
  }, readFileSync(large).toString('base64'));
  assert.ok(all.count > NOTE_LIMIT, 'the config has more notes than are listed: ' + all.count);

  assert.equal(await page.locator('#notes button').count(), NOTE_LIMIT);
  assert.ok((await page.textContent('#notes li:last-child button')).startsWith(all.last), 'the 1,000th note last');
  const count = (value) => value.toLocaleString('en-US');
  assert.equal(await page.textContent('#notes-summary'),
    count(all.lines) + ' lines not kept as written. Choose one to see it in the input.');
  // The engine lists the first 10,000 noted lines; the others are counted.
  const listedLines = all.listedLines;
  assert.equal(await page.textContent('#notes-more'), 'The first 1,000 notes are shown; ' +
    count(all.count - NOTE_LIMIT) + ' more are not' + (all.lines > listedLines
      ? ' (ordwell-cli --report lists the first ' + count(listedLines) + ' noted lines; ' +
        count(all.lines - listedLines) + ' more are counted but not listed).'
      : ' (ordwell-cli --report lists them all).'));
  assert.deepEqual(errors, []);
});

test('an option changed while a config converts counts for the result shown', async () => {
  const { page, errors } = await browser.openPage();
  await page.setInputFiles('#config-file', large);
  await page.waitForSelector('#tidy-progress:not([hidden])');
  await page.fill('#opt-binds', '24');
  // The change marks the page busy at once; the run it starts may come
  // after a result of the old options if that run ended before the change
  // reached the page, so the test waits for the page to be done.
  await page.waitForSelector('#result[aria-busy="false"]:not([hidden])', { timeout: 120000 });
  assert.equal(await page.textContent('#tidy-status'), 'Tidied large.cfg (' +
    readFileSync(large).length.toLocaleString('en-US') + ' bytes).');
  // Bind values at column 24: "0" is followed by 23 blanks.
  const output = await page.textContent('#output');
  assert.ok(output.includes('\tbind\t"0"' + ' '.repeat(23) + '"weapon 10" \r\n'), 'bind column 24');
  assert.deepEqual(errors, []);
});

// Laying out millions of lines of text froze the page for many seconds: the
// pane shows the first lines, the download is the whole new config.
test('a big result shows its first lines and downloads whole', async (t) => {
  const { page, errors } = await browser.openPage();
  await page.evaluate(() => {
    window.longestTask = 0;
    new PerformanceObserver((list) => list.getEntries().forEach((entry) => {
      window.longestTask = Math.max(window.longestTask, entry.duration);
    })).observe({ type: 'longtask' });
  });
  await page.setInputFiles('#config-file', many);
  await page.waitForSelector('#result[aria-busy="false"]:not([hidden])', { timeout: 120000 });
  t.diagnostic(`longest task of the page: ${await page.evaluate(() => window.longestTask)} ms`);
  const expected = reference.convert(many, null);
  const lines = expected.toString('latin1').split('\n').length - 1;
  assert.ok(lines > PREVIEW_LINES + MANY_LINES / 2, 'every setting is a line: ' + lines);
  assert.equal(await page.textContent('#output-more'), 'The first 5,000 of ' + lines.toLocaleString('en-US') +
    ' lines are shown; Download and Copy have the whole config.');
  const shown = await page.textContent('#output');
  assert.equal(shown.split('\n').length - 1, PREVIEW_LINES);
  assert.ok(expected.toString('latin1').startsWith(shown), 'the first lines of the new config');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
  assert.ok(readFileSync(await download.path()).equals(expected), 'the whole new config');
  assert.deepEqual(errors, []);
});
