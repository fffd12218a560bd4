// The page as a player uses it: pick, paste, change an option, download,
// import and export the options file, compare two configs; from the
// keyboard, on a phone-sized and a desktop screen.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { DESKTOP, PHONE, startBrowser } from './support/browser.mjs';
import { example, fixture } from './support/paths.mjs';
import { makeReference } from './support/reference.mjs';

let browser;
let reference;
let scratch;

before(async () => {
  browser = await startBrowser();
  reference = makeReference();
  scratch = mkdtempSync(join(tmpdir(), 'ordwell-ui-'));
});

after(async () => {
  await browser.close();
  reference.cleanUp();
  rmSync(scratch, { recursive: true, force: true });
});

async function downloadOf(page, selector) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
  return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
}

async function pickConfig(page, file) {
  await page.setInputFiles('#config-file', file);
  await page.waitForSelector('#result:not([hidden])');
}

test('a picked config with a changed column downloads as the new bytes, and the column is kept', async () => {
  const { page, context, errors } = await browser.openPage();
  // Once loaded, the page needs no network.
  await context.setOffline(true);
  await pickConfig(page, example);
  assert.equal(await page.textContent('#download'), 'Download a_q3config.cfg');

  await page.fill('#opt-binds', '24');
  const { name, bytes } = await downloadOf(page, '#download');
  assert.equal(name, 'a_q3config.cfg');
  // Bind values now start at column 24: "0" is followed by 23 blanks.
  assert.ok(bytes.includes('\tbind\t"0"' + ' '.repeat(23) + '"weapon 10" \r\n'), 'bind column 24');
  // The same settings as an options file give ordwell-cli's bytes.
  const options = join(scratch, 'binds-24.txt');
  writeFileSync(options, '[options]\r\nblanks_binds = 24\r\n[prefixes]\r\n' +
    'cg_\r\ncl_\r\nm_\r\ncom_\r\nr_\r\nnet_\r\nvid_\r\ns_\r\nsv_\r\ng_\r\nbot_\r\nin_\r\nscr_\r\n' +
    'joy_con_\r\ncm_\r\nui_\r\nvm_\r\ngl_\r\n');
  assert.ok(bytes.equals(reference.convert(example, options)), 'the bytes of ordwell-cli');

  await context.setOffline(false);
  await page.reload();
  await page.evaluate(() => window.ordwell.ready);
  assert.equal(await page.inputValue('#opt-binds'), '24');
  assert.deepEqual(errors, []);
});

test('an imported options file fills the form, counts for the conversion and exports as the same bytes', async () => {
  const { page, errors } = await browser.openPage();
  await pickConfig(page, example);
  const saved = fixture('cfg_options-saved.txt');
  await page.setInputFiles('#options-file', saved);
  await page.waitForSelector('#options-status:has-text("Imported cfg_options-saved.txt")');

  assert.deepEqual(await page.evaluate(() => ({
    intro: document.getElementById('opt-intro').value,
    sets: document.getElementById('opt-sets').value,
    binds: document.getElementById('opt-binds').value,
    aliases: document.getElementById('opt-aliases').value,
    seta: document.getElementById('opt-seta').checked,
    noSort: document.getElementById('opt-no-sort').checked,
    noUnbindall: document.getElementById('opt-no-unbindall').checked,
    keepComments: document.getElementById('opt-keep-comments').checked,
    prefixes: document.getElementById('opt-prefixes').value,
  })), {
    intro: 'Tidied in the browser',
    sets: '40',
    binds: '24',
    aliases: '36',
    seta: true,
    noSort: false,
    noUnbindall: true,
    keepComments: false,
    prefixes: 'cg_ cl_ r_ sv_ com_ snd_',
  });

  const tidied = await downloadOf(page, '#download');
  assert.ok(tidied.bytes.equals(reference.convert(example, saved)), 'converted with the imported options');

  const exported = await downloadOf(page, '#options-export');
  assert.equal(exported.name, 'cfg_options.txt');
  assert.ok(exported.bytes.equals(readFileSync(saved)), 'exported byte for byte');
  assert.deepEqual(errors, []);
});

test('typed options follow the Options dialog: leading numbers, the widest column, lower-case prefixes, an empty list', async () => {
  const { page, errors } = await browser.openPage();
  await page.fill('#opt-sets', ' 25x');
  await page.fill('#opt-aliases', 'abc');
  await page.fill('#opt-prefixes', ' CG_  r_ ');
  await page.fill('#opt-intro', 'Mine');
  assert.equal(await page.inputValue('#opt-prefixes'), ' cg_  r_ ');
  const exported = (await downloadOf(page, '#options-export')).bytes.toString('latin1');
  assert.match(exported, /intro_msg = "Mine" \r\n/);
  assert.match(exported, /blanks_sets = 25 \r\nblanks_binds = 20 \r\nblanks_aliases = 0 \r\n/);
  assert.match(exported, /\[prefixes\] \r\n \r\ncg_ \r\nr_ \r\n \r\n \r\n\/\/ End Of File \r\n \r\n$/);

  // A column beyond the widest one is exported as the widest, 1024, as
  // the dialog reads it, and converts as such.
  await page.fill('#opt-binds', '5000');
  const capped = (await downloadOf(page, '#options-export')).bytes.toString('latin1');
  assert.match(capped, /blanks_sets = 25 \r\nblanks_binds = 1024 \r\nblanks_aliases = 0 \r\n/);
  await page.click('.paste summary');
  await page.fill('#paste-text', 'bind x "+jump"\n');
  await page.click('#paste-tidy');
  await page.waitForSelector('#result:not([hidden])');
  assert.match(await page.textContent('#output'), /\tbind\t"x" {1023}"\+jump" \r\n/);

  // An empty prefix field stands for the built-in prefixes.
  await page.fill('#opt-prefixes', '');
  const builtIn = (await downloadOf(page, '#options-export')).bytes.toString('latin1');
  assert.match(builtIn, /\[prefixes\] \r\n \r\ncg_ \r\ncl_ \r\nm_ \r\n/);
  assert.deepEqual(errors, []);
});

test('Keep comments: on by default, kept as keep_comments in the options file, and used by the conversion', async () => {
  const { page, errors } = await browser.openPage();
  assert.equal(await page.isChecked('#opt-keep-comments'), true);
  assert.match((await downloadOf(page, '#options-export')).bytes.toString('latin1'), /\r\nkeep_comments = 1 \r\n/);

  await page.uncheck('#opt-keep-comments');
  const off = (await downloadOf(page, '#options-export')).bytes;
  assert.match(off.toString('latin1'), /\r\nkeep_comments = 0 \r\n/);
  // The conversion is ordwell-cli's with that options file.
  const options = join(scratch, 'keep-comments-0.txt');
  writeFileSync(options, off);
  const commented = join(scratch, 'commented.cfg');
  writeFileSync(commented, '// my binds\r\nbind x "+jump" // up\r\nseta cg_fov "90" // wide\r\n');
  await pickConfig(page, commented);
  assert.ok((await downloadOf(page, '#download')).bytes.equals(reference.convert(commented, options)),
    'the bytes of ordwell-cli with keep_comments = 0');

  await page.reload();
  await page.evaluate(() => window.ordwell.ready);
  assert.equal(await page.isChecked('#opt-keep-comments'), false, 'kept in the browser');

  // Imported: the key sets the box; a file without it means 1.
  const imports = [
    { lines: '[options]\r\nkeep_comments = 1\r\n', checked: true },
    { lines: '[options]\r\nkeep_comments = 0\r\n', checked: false },
    { lines: '[options]\r\nseta = 1\r\n', checked: true },
  ];
  for (const [i, { lines, checked }] of imports.entries()) {
    const file = join(scratch, `keep-comments-import-${i}.txt`);
    writeFileSync(file, lines);
    await page.setInputFiles('#options-file', file);
    await page.waitForSelector(`#options-status:has-text("Imported keep-comments-import-${i}.txt")`);
    assert.equal(await page.isChecked('#opt-keep-comments'), checked, lines);
  }
  assert.deepEqual(errors, []);
});

test('options kept by the page before Keep comments existed stay, with the box checked', async () => {
  const { page, errors } = await browser.openPage();
  await page.evaluate(() => localStorage.setItem('ordwell.options', JSON.stringify({
    intro: 'Mine', sets: '31', binds: '21', aliases: '32', prefixes: 'cg_',
    seta: true, noSort: false, noUnbindall: false,
  })));
  await page.reload();
  await page.evaluate(() => window.ordwell.ready);
  assert.equal(await page.inputValue('#opt-intro'), 'Mine');
  assert.equal(await page.inputValue('#opt-binds'), '21');
  assert.equal(await page.isChecked('#opt-seta'), true);
  assert.equal(await page.isChecked('#opt-keep-comments'), true);
  assert.deepEqual(errors, []);
});

test('pasted text: each note shows its input line, and the chosen note is marked', async () => {
  const { page, errors } = await browser.openPage();
  await page.click('.paste summary');
  await page.fill('#paste-text', 'bind x\nseta a 1\nseta a 2\nbind y "+jump"\n');
  await page.click('#paste-tidy');
  await page.waitForSelector('#result:not([hidden])');
  assert.deepEqual(await page.locator('#notes button').allTextContents(), [
    '1: dropped: bind x',
    '2: replaced: seta a 1 (line 3 wins)',
  ]);
  assert.equal(await page.textContent('#notes-summary'),
    '2 lines not kept as written. Choose one to see it in the input.');

  const chosen = () => page.locator('#notes button').evaluateAll((buttons) =>
    buttons.map((button) => button.getAttribute('aria-current')));
  assert.deepEqual(await chosen(), [null, null]);
  await page.click('#notes li:nth-child(2) button');
  assert.equal(await page.isVisible('#input-line'), true);
  assert.equal(await page.textContent('#input-line-title'), 'Input line 2 of config.cfg');
  assert.equal(await page.textContent('#input-lines .current'), '2  seta a 1\n');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'input-lines');
  assert.deepEqual(await chosen(), [null, 'true']);
  // Marked so that it shows: not the background of the other notes.
  const background = (n) => page.$eval(`#notes li:nth-child(${n}) button`,
    (button) => getComputedStyle(button).backgroundColor);
  assert.notEqual(await background(2), await background(1));
  await page.click('#notes li:nth-child(1) button');
  assert.deepEqual(await chosen(), ['true', null]);

  const { name, bytes } = await downloadOf(page, '#download');
  assert.equal(name, 'a_config.cfg');
  assert.ok(bytes.includes('\tbind\t"y"' + ' '.repeat(19) + '"+jump" \r\n'));
  assert.deepEqual(errors, []);
});

test('a UTF-16 config: the notes and the input lines show its text', async () => {
  const { page, errors } = await browser.openPage();
  const utf16 = fixture('utf16-config.cfg');
  await pickConfig(page, utf16);
  const expected = reference.report(utf16);
  assert.ok(expected.length > 0, 'the fixture has notes');
  assert.deepEqual(await page.locator('#notes button').allTextContents(),
    expected.map((note) => note.line + ': ' + note.text));

  // Line 1 is replaced by line 5; its neighbours as they are in the file.
  await page.click('#notes li:nth-child(1) button');
  assert.equal(await page.textContent('#input-line-title'), 'Input line 1 of utf16-config.cfg');
  assert.deepEqual(await page.locator('#input-lines .line').allTextContents(), [
    '1  seta name "Jörg"\n',
    '2  bind x\n',
    '3  seta cg_fov 90\n',
  ]);
  assert.ok(!(await page.textContent('#output')).includes('\u0000'), 'no NUL in the output pane');
  assert.deepEqual(errors, []);
});

test('a file that is not an options file is not imported, and the options stay', async () => {
  const { page, errors } = await browser.openPage();
  const empty = join(scratch, 'empty.txt');
  writeFileSync(empty, ' \r\n\r\n');
  const cases = [
    { file: example, status: 'Not imported: q3config.cfg has no [options] or [prefixes] line, so it is not ' +
      'an options file. The options are as they were.' },
    { file: empty, status: 'Not imported: empty.txt is empty: it holds no options. The options are as they were.' },
  ];
  await page.fill('#opt-binds', '24');
  await page.check('#opt-seta');
  const before = (await downloadOf(page, '#options-export')).bytes;
  for (const { file, status } of cases) {
    await page.setInputFiles('#options-file', file);
    await page.waitForSelector('#options-status.error');
    assert.equal(await page.textContent('#options-status'), status);
    assert.equal(await page.inputValue('#opt-binds'), '24');
    assert.equal(await page.isChecked('#opt-seta'), true);
    assert.ok((await downloadOf(page, '#options-export')).bytes.equals(before), 'the same options file');
    await page.click('#options-reset');
    await page.fill('#opt-binds', '24');
    await page.check('#opt-seta');
  }
  await page.reload();
  await page.evaluate(() => window.ordwell.ready);
  assert.equal(await page.inputValue('#opt-binds'), '24', 'kept in the browser too');
  assert.deepEqual(errors, []);
});

test('Copy puts the new config\'s text on the clipboard', async () => {
  const { page, context, errors } = await browser.openPage();
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await pickConfig(page, example);
  await page.click('#copy');
  await page.waitForSelector('#tidy-status:has-text("Copied")');
  assert.equal(await page.textContent('#tidy-status'), 'Copied the text of a_q3config.cfg.');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  assert.equal(copied, reference.convert(example, null).toString('utf8'));
  assert.deepEqual(errors, []);
});

// A picture picked by mistake is no config: tidied, it would download as a
// "config" of junk.
test('a binary file is refused, as the command line refuses it', async () => {
  const { page, errors } = await browser.openPage();
  const picture = join(scratch, 'shot.png');
  // A PNG's signature and the start of its header chunk: the first NUL is byte 8.
  writeFileSync(picture, Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d,
    0x49, 0x48, 0x44, 0x52]));
  await page.setInputFiles('#config-file', picture);
  await page.waitForSelector('#tidy-status.error');
  assert.equal(await page.textContent('#tidy-status'),
    'Could not tidy shot.png: Not a text config (NUL byte at offset 8).');
  assert.equal(await page.isHidden('#result'), true);
  assert.deepEqual(errors, []);
});

// Columns past 1024 would put that many blanks on every line: they are 1024.
test('a column field shows the value in use once it is left', async () => {
  const { page, errors } = await browser.openPage();
  await pickConfig(page, example);
  await page.fill('#opt-binds', '2000');
  await page.press('#opt-binds', 'Tab');
  await page.waitForSelector('#result[aria-busy="false"]:not([hidden])');
  assert.equal(await page.inputValue('#opt-binds'), '1024');
  assert.match(await page.textContent('#output'), /\tbind\t"[^"]+" {1000,}"/);
  assert.deepEqual(errors, []);
});

// A run that ends in the pause after an option changed (the page waits for
// the typing to stop before it starts again) belongs to the old options and
// is never shown.
test('a result of options no longer on screen is never shown', async () => {
  const { page, errors } = await browser.openPage();
  // A worker that has converted once answers a small config well within the pause.
  await pickConfig(page, example);
  await page.evaluate(() => new Promise((changed) => {
    window.shownResults = [];
    const result = document.getElementById('result');
    const binds = document.getElementById('opt-binds');
    new MutationObserver(() => {
      if (result.hidden) return;
      if (result.getAttribute('aria-busy') === 'false') {
        window.shownResults.push(document.getElementById('output').textContent);
      }
    }).observe(result, { attributes: true });
    // The change follows as soon as the run of the default options has gone
    // to the worker, before the worker can answer.
    const started = new MutationObserver(() => {
      if (result.getAttribute('aria-busy') !== 'true' || binds.value === '24') return;
      started.disconnect();
      binds.value = '24';
      binds.dispatchEvent(new Event('input', { bubbles: true }));
      changed();
    });
    started.observe(result, { attributes: true });
    document.getElementById('paste-text').value = 'bind x "+jump"\r\n';
    document.getElementById('paste-tidy').click();
  }));
  await page.waitForSelector('#result[aria-busy="false"]:not([hidden])');
  const shown = await page.evaluate(() => window.shownResults);
  assert.ok(shown.length >= 1, 'a result was shown');
  shown.forEach((output) => assert.match(output, /\tbind\t"x" {23}"\+jump" \r\n/));
  assert.deepEqual(errors, []);
});

test('a config dropped on the page is tidied', async () => {
  const { page, errors } = await browser.openPage();
  const dropped = await page.evaluateHandle(() => {
    const transfer = new DataTransfer();
    transfer.items.add(new File(['bind x "+jump"\r\n'], 'autoexec.cfg'));
    return transfer;
  });
  await page.dispatchEvent('#drop-zone', 'drop', { dataTransfer: dropped });
  await page.waitForSelector('#result:not([hidden])');
  assert.equal(await page.textContent('#download'), 'Download a_autoexec.cfg');
  assert.match(await page.textContent('#output'), /\tbind\t"x" {19}"\+jump" \r\n/);
  assert.deepEqual(errors, []);
});

test('two configs compared section by section', async () => {
  const { page, errors } = await browser.openPage();
  const [a, b] = [fixture('compare-a.cfg'), fixture('compare-b.cfg')];
  await page.setInputFiles('#compare-a', a);
  await page.setInputFiles('#compare-b', b);
  await page.click('#compare-run');
  await page.waitForSelector('#compare-result:not([hidden])');
  assert.equal(await page.textContent('#compare-status'),
    'compare-a.cfg and compare-b.cfg differ: "-" is in A only or changed in A, "+" in B.');
  assert.deepEqual(await page.locator('.compare-table caption').allTextContents(), ['BINDS']);
  assert.deepEqual(await page.locator('.compare-table tbody td').allTextContents(), [
    '- bind "f2" "vote no"',
    '+ bind "f2" "vote yes"',
  ]);
  assert.equal(await page.textContent('#compare-text'), reference.compare(a, b, null).text);

  await page.setInputFiles('#compare-b', a);
  await page.click('#compare-run');
  await page.waitForSelector('#compare-status:has-text("hold the same settings")');
  assert.equal(await page.isHidden('#compare-result'), true);
  assert.deepEqual(errors, []);
});

test('every control is labelled, and a config is picked, tidied and saved from the keyboard', async () => {
  const { page, errors } = await browser.openPage();
  const unlabelled = await page.evaluate(() =>
    [...document.querySelectorAll('input, textarea, button, select')].filter((control) => {
      const byLabel = control.labels && [...control.labels].some((label) => label.textContent.trim());
      const own = control.getAttribute('aria-label') || control.getAttribute('aria-labelledby');
      const text = control.tagName === 'BUTTON' && control.textContent.trim();
      return !(byLabel || own || text);
    }).map((control) => control.outerHTML));
  assert.deepEqual(unlabelled, []);

  // Tab from the top of the page to the config's file field.
  const visited = [];
  for (let step = 0; step < 10 && visited[visited.length - 1] !== 'config-file'; step++) {
    await page.keyboard.press('Tab');
    visited.push(await page.evaluate(() => document.activeElement.id || document.activeElement.tagName));
  }
  assert.equal(visited[visited.length - 1], 'config-file', 'reached by Tab: ' + visited.join(', '));
  // Waiting for the chooser asks the browser to hand it over, a message the
  // key press could overtake under load (the browser would then show its own
  // dialog, which headless drops); a round trip to the page settles it first.
  const chooserShown = page.waitForEvent('filechooser');
  await page.evaluate(() => document.activeElement.id);
  await page.keyboard.press('Space');
  const chooser = await chooserShown;
  await chooser.setFiles(example);
  await page.waitForSelector('#result:not([hidden])');

  await page.focus('#download');
  const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
  assert.equal(download.suggestedFilename(), 'a_q3config.cfg');
  assert.deepEqual(errors, []);
});

test('the result fits a phone-sized screen and sits beside the log on a desktop', async () => {
  const boxes = async (viewport) => {
    const { page, context, errors } = await browser.openPage({ viewport });
    await pickConfig(page, example);
    const layout = await page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
      const output = document.getElementById('output');
      return {
        width: document.documentElement.scrollWidth,
        output: box('output'),
        log: box('log'),
        outputScroll: { width: output.scrollWidth, visible: output.clientWidth },
      };
    });
    assert.deepEqual(errors, []);
    await context.close();
    return layout;
  };

  const phone = await boxes(PHONE);
  assert.ok(phone.width <= PHONE.width, 'no sideways scrolling on a phone: ' + phone.width);
  // Nor inside the new config: the values at the ends of the lines show.
  assert.ok(phone.outputScroll.width <= phone.outputScroll.visible,
    'the new config wraps on a phone: ' + JSON.stringify(phone.outputScroll));
  assert.ok(phone.log.top >= phone.output.bottom, 'log below the config on a phone');

  const desktop = await boxes(DESKTOP);
  assert.ok(desktop.log.left >= desktop.output.right, 'log beside the config on a desktop');
  assert.equal(desktop.log.top, desktop.output.top);
});

test('opened straight from disk, the page tidies a picked config', async () => {
  const { page, errors } = await browser.openPage({ fromDisk: true });
  await pickConfig(page, example);
  assert.equal(await page.textContent('#tidy-status'),
    'Tidied q3config.cfg (' + readFileSync(example).length.toLocaleString('en-US') + ' bytes).');
  assert.equal(await page.textContent('#output'), reference.convert(example, null).toString('utf8'));
  assert.deepEqual(errors, []);
});

test('the page may send nothing, not even to its own origin', async () => {
  const { page } = await browser.openPage();
  const outcome = await page.evaluate(() =>
    fetch('/upload', { method: 'POST', body: 'bind x y' }).then(() => 'sent', (error) => error.name));
  assert.equal(outcome, 'TypeError');
  assert.ok(!browser.server.requests.includes('/upload'));
});

test('the page asked nothing of any other origin', () => {
  assert.deepEqual(browser.offOrigin, []);
});
