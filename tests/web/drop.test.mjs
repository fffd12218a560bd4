// Dragging onto the page: a file goes to the place it is dropped on, text
// into the field it is dragged into, and of several files only the first is
// taken, with a word about it.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';

import { startBrowser } from './support/browser.mjs';
import { fixture } from './support/paths.mjs';

let browser;

before(async () => {
  browser = await startBrowser();
});

after(async () => {
  await browser.close();
});

// A drop of files ({ name, text }) on the element of selector, as the
// browser delivers one.
async function dropFiles(page, selector, files) {
  const transfer = await page.evaluateHandle((list) => {
    const data = new DataTransfer();
    list.forEach(({ name, text }) => data.items.add(new File([text], name)));
    return data;
  }, files);
  await page.dispatchEvent(selector, 'dragover', { dataTransfer: transfer });
  await page.dispatchEvent(selector, 'drop', { dataTransfer: transfer });
}

const CONFIG = { name: 'first.cfg', text: 'bind x "+jump"\r\n' };
const OTHER = { name: 'second.cfg', text: 'bind x "+attack"\r\n' };
const SAVED_OPTIONS = { name: 'cfg_options-saved.txt', text: readFileSync(fixture('cfg_options-saved.txt'), 'latin1') };

const TARGETS = [
  {
    what: 'a config on compare A',
    selector: 'label[for="compare-a"]',
    shows: async (page) => assert.equal(await page.textContent('#compare-a-name'), 'first.cfg'),
  },
  {
    what: 'a config on compare B',
    selector: 'label[for="compare-b"]',
    shows: async (page) => assert.equal(await page.textContent('#compare-b-name'), 'first.cfg'),
  },
  {
    what: 'an options file on Import',
    selector: 'label[for="options-file"]',
    files: [SAVED_OPTIONS],
    shows: async (page) => {
      await page.waitForSelector('#options-status:has-text("Imported")');
      assert.equal(await page.textContent('#options-status'), 'Imported cfg_options-saved.txt.');
      assert.equal(await page.inputValue('#opt-binds'), '24');
    },
  },
  {
    what: 'an options file on a field of the Options card',
    selector: '#opt-sets',
    files: [SAVED_OPTIONS],
    shows: async (page) => {
      await page.waitForSelector('#options-status:has-text("Imported")');
      assert.equal(await page.inputValue('#opt-binds'), '24');
    },
  },
  {
    what: 'an options file on the Options card\'s heading',
    selector: '#options-title',
    files: [SAVED_OPTIONS],
    shows: async (page) => {
      await page.waitForSelector('#options-status:has-text("Imported")');
      assert.equal(await page.textContent('#options-status'), 'Imported cfg_options-saved.txt.');
    },
  },
];

for (const { what, selector, files = [CONFIG], shows } of TARGETS) {
  test(`${what} goes there and is not tidied`, async () => {
    const { page, errors } = await browser.openPage();
    await dropFiles(page, selector, files);
    await shows(page);
    assert.equal(await page.isHidden('#result'), true, 'nothing tidied');
    assert.equal(await page.textContent('#tidy-status'), '');
    assert.deepEqual(errors, []);
  });
}

test('of several files dropped only the first is taken, and the page says so', async () => {
  const { page, errors } = await browser.openPage();
  await dropFiles(page, '#drop-zone', [CONFIG, OTHER]);
  await page.waitForSelector('#result:not([hidden])');
  assert.equal(await page.textContent('#tidy-status'),
    'Tidied first.cfg (16 bytes). 2 files were dropped: only the first, first.cfg, is taken.');
  assert.match(await page.textContent('#output'), /"\+jump"/);

  await dropFiles(page, 'label[for="compare-b"]', [OTHER, CONFIG, CONFIG]);
  assert.equal(await page.textContent('#compare-b-name'), 'second.cfg');
  assert.equal(await page.textContent('#compare-status'),
    '3 files were dropped: only the first, second.cfg, is taken.');
  assert.deepEqual(errors, []);
});

test('text dragged into the paste box is put there, and not tidied as a file', async () => {
  const { page, errors } = await browser.openPage();
  await page.click('#paste summary');
  await page.fill('#paste-text', 'seta a 1\n');
  // Something on the page to drag text from, as a player drags a selection
  // from another window.
  await page.evaluate(() => {
    const source = document.createElement('p');
    source.id = 'drag-source';
    source.draggable = true;
    source.textContent = 'drag me';
    source.addEventListener('dragstart', (event) => event.dataTransfer.setData('text/plain', 'bind y "+jump"'));
    document.querySelector('#tidy h2').after(source);
  });
  await page.dragAndDrop('#drag-source', '#paste-text');
  assert.match(await page.inputValue('#paste-text'), /bind y "\+jump"/);
  assert.match(await page.inputValue('#paste-text'), /seta a 1/, 'what was there stays');
  assert.equal(await page.isHidden('#result'), true);
  assert.deepEqual(errors, []);
});

test('text dropped on the drop zone is tidied as pasted text', async () => {
  const { page, errors } = await browser.openPage();
  const transfer = await page.evaluateHandle(() => {
    const data = new DataTransfer();
    data.setData('text/plain', 'bind x "+jump"\n');
    return data;
  });
  await page.dispatchEvent('#drop-zone p', 'drop', { dataTransfer: transfer });
  await page.waitForSelector('#result:not([hidden])');
  assert.equal(await page.textContent('#download'), 'Download a_config.cfg');
  assert.equal(await page.inputValue('#paste-text'), 'bind x "+jump"\n');
  assert.equal(await page.evaluate(() => document.getElementById('paste').open), true);
  assert.deepEqual(errors, []);
});
