// window.ordwell in the browser against ordwell-cli: the same bytes for the
// bundled example and every real config, with and without an options file.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { basename } from 'node:path';
import { after, before, test } from 'node:test';

import { convertInPage, startBrowser } from './support/browser.mjs';
import { corpusFiles, example, fixture } from './support/paths.mjs';
import { makeReference } from './support/reference.mjs';

const OPTION_FILES = [
  null,
  fixture('cfg_options-saved.txt'),
  fixture('cfg_options-hand-edited.txt'),
];

let browser;
let reference;
let page;

before(async () => {
  browser = await startBrowser();
  reference = makeReference();
  ({ page } = await browser.openPage());
});

after(async () => {
  await browser.close();
  reference.cleanUp();
});

// Every config with every options file; the mismatches are listed by name
// so that one failure shows them all.
async function mismatches(inputs) {
  const found = [];
  for (const input of inputs) {
    for (const options of OPTION_FILES) {
      const expected = reference.convert(input, options);
      const { output } = await convertInPage(page, readFileSync(input), options && readFileSync(options));
      if (!output.equals(expected)) {
        found.push(basename(input) + ' with ' + (options ? basename(options) : 'no options file'));
      }
    }
  }
  return found;
}

test('the bundled example converts to the bytes ordwell-cli writes', async () => {
  assert.deepEqual(await mismatches([example]), []);
});

test('every corpus config converts to the bytes ordwell-cli writes', async (t) => {
  const files = corpusFiles();
  if (files.length === 0) {
    t.skip('no corpus folder (ORDWELL_CORPUS_DIR)');
    return;
  }
  assert.deepEqual(await mismatches(files), []);
});

test('a conversion gives the log and the notes of each line not kept as written', async () => {
  // CR LF, LF and CR line ends: the line numbers count all three.
  const input = Buffer.from('bind x\r\nvid_restart\nseta a 1\rseta a 2\r\nbind y "+jump" extra\r\n');
  const result = await convertInPage(page, input, null);
  assert.equal(result.log, 'Reading from config...Done.\r\nWriting to config...Done.\r\n');
  // vid_restart runs before any setting kept: it stays in the start block;
  // the bind's words are one value, as the games join them.
  assert.deepEqual(result.notes.map(({ line, kind, text }) => ({ line, kind, text })), [
    { line: 1, kind: 'dropped', text: 'bind x' },
    { line: 3, kind: 'replaced', text: 'seta a 1' },
  ]);
  assert.equal(result.notes[1].byLine, 4);
});

test('bytes that are not text come back as they went in', async () => {
  // A Latin-1 value and a NUL-free control byte inside quotes.
  const input = Buffer.from([...Buffer.from('seta name "J'), 0xf6, 0x72, 0x67, 0x01, ...Buffer.from('"\r\n')]);
  const { output } = await convertInPage(page, input, null);
  const line = Buffer.from([...Buffer.from('"J'), 0xf6, 0x72, 0x67, 0x01, 0x22]);
  assert.ok(output.includes(line), 'the value keeps its bytes');
});

test('the API refuses what is not bytes', async () => {
  const message = await page.evaluate(() => {
    try {
      window.ordwell.convert('bind x y');
      return 'no error';
    } catch (error) {
      return error.message;
    }
  });
  assert.equal(message, 'input must be a Uint8Array');
});

test('compare reports the same settings written another way, and one changed bind', async () => {
  const [a, b] = [fixture('compare-a.cfg'), fixture('compare-b.cfg')];
  const options = fixture('cfg_options-saved.txt');
  const compared = await page.evaluate(([first, second, optionsText]) => {
    const bytes = (text) => new TextEncoder().encode(text);
    return {
      same: window.ordwell.compare(bytes(first), bytes(first.replace(/\r\n/g, '\n'))),
      differ: window.ordwell.compare(bytes(first), bytes(second)),
      withOptions: window.ordwell.compare(bytes(first), bytes(second), bytes(optionsText)),
    };
  }, [readFileSync(a, 'latin1'), readFileSync(b, 'latin1'), readFileSync(options, 'latin1')]);
  assert.deepEqual(compared.same, { text: '', same: true });
  assert.equal(compared.differ.same, false);
  const lines = compared.differ.text.split('\n').filter((line) => line !== '');
  assert.deepEqual(lines.filter((line) => /^[-+]/.test(line)).map((line) => line[0]), ['-', '+']);
  assert.match(lines.find((line) => line[0] === '-'), /"f2"\s+"vote no"/);
  assert.match(lines.find((line) => line[0] === '+'), /"f2"\s+"vote yes"/);
  assert.deepEqual(compared.differ, reference.compare(a, b, null));
  assert.deepEqual(compared.withOptions, reference.compare(a, b, options));
});

test('the page asked nothing of any other origin', () => {
  assert.deepEqual(browser.offOrigin, []);
});
