// Accessibility: axe-core on the page in its states (empty, a result with a
// note chosen, a comparison), on a phone and a desktop, light and dark; no
// serious or critical violation. Beside it what axe does not measure: the
// contrast of the focus ring and of text fields' borders, the file choosers
// from the keyboard, the input-line pane scrolled from the keyboard.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';

import { DESKTOP, PHONE, startBrowser } from './support/browser.mjs';
import { example, fixture } from './support/paths.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const FAILING_IMPACTS = ['serious', 'critical'];
const IMPACTS = ['critical', 'serious', 'moderate', 'minor'];
// WCAG 2.1's minimum for parts of controls and focus indicators.
const NON_TEXT_CONTRAST = 3;

let browser;
const summary = [];

before(async () => {
  browser = await startBrowser();
});

after(async () => {
  await browser.close();
  if (process.env.ORDWELL_WEB_AXE_REPORT) writeFileSync(process.env.ORDWELL_WEB_AXE_REPORT, summary.join('\n') + '\n');
});

// axe-core's results for the page as it is now.
async function runAxe(page) {
  // Evaluated by the test driver, so the page's own script rules do not apply.
  await page.evaluate(axeSource);
  return page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
}

// The page with a config tidied, a note on a long line chosen (its pane
// scrolls sideways) and two configs compared.
async function fillPage(page) {
  const longLine = 'seta name "' + 'x'.repeat(300) + '"\n';
  await page.click('#paste summary');
  await page.fill('#paste-text', longLine + readFileSync(example, 'latin1') + 'seta name "b"\n');
  await page.click('#paste-tidy');
  await page.waitForSelector('#result:not([hidden])');
  await page.click('#notes li:nth-child(1) button');
  await page.setInputFiles('#compare-a', fixture('compare-a.cfg'));
  await page.setInputFiles('#compare-b', fixture('compare-b.cfg'));
  await page.click('#compare-run');
  await page.waitForSelector('#compare-result:not([hidden])');
  await page.click('#compare-result summary');
}

const STATES = [];
for (const [screen, viewport] of [['desktop', DESKTOP], ['phone', PHONE]]) {
  for (const colorScheme of ['light', 'dark']) {
    STATES.push({ name: `empty, ${screen}, ${colorScheme}`, viewport, colorScheme, fill: false });
    STATES.push({ name: `with a result, ${screen}, ${colorScheme}`, viewport, colorScheme, fill: true });
  }
}

for (const { name, viewport, colorScheme, fill } of STATES) {
  test(`axe-core: no serious or critical violation (${name})`, async (t) => {
    const { page, context, errors } = await browser.openPage({ viewport });
    await page.emulateMedia({ colorScheme });
    if (fill) await fillPage(page);
    const { violations } = await runAxe(page);
    const byImpact = IMPACTS.map((impact) =>
      `${impact} ${violations.filter((v) => v.impact === impact).reduce((n, v) => n + v.nodes.length, 0)}`);
    const line = `axe ${name}: ${violations.length} rules violated (nodes: ${byImpact.join(', ')})` +
      (violations.length ? ': ' + violations.map((v) => `${v.id} (${v.impact})`).join(', ') : '');
    summary.push(line);
    t.diagnostic(line);
    const failing = violations.filter((v) => FAILING_IMPACTS.includes(v.impact)).map((v) => ({
      rule: v.id,
      impact: v.impact,
      nodes: v.nodes.map((node) => node.target.join(' ')),
    }));
    assert.deepEqual(failing, []);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

// The contrast ratio of two CSS colours as getComputedStyle gives them
// (rgb() or rgba() over the second, which is opaque).
function contrast(first, second) {
  const parse = (css) => css.match(/[\d.]+/g).map(Number);
  const [r2, g2, b2] = parse(second);
  const [r1, g1, b1, alpha = 1] = parse(first);
  const over = [r1 * alpha + r2 * (1 - alpha), g1 * alpha + g2 * (1 - alpha), b1 * alpha + b2 * (1 - alpha)];
  const luminance = (rgb) => rgb.map((c) => c / 255)
    .map((c) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4))
    .reduce((sum, c, i) => sum + c * [0.2126, 0.7152, 0.0722][i], 0);
  const [light, dark] = [luminance(over), luminance([r2, g2, b2])].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

test('the focus ring and the text fields\' borders stand out by 3:1 on the card and the page', async () => {
  for (const colorScheme of ['light', 'dark']) {
    const { page, context } = await browser.openPage();
    await page.emulateMedia({ colorScheme });
    const colours = await page.evaluate(() => {
      const style = (element) => getComputedStyle(element);
      const fields = [...document.querySelectorAll('input[type="text"], textarea')];
      return {
        card: style(document.querySelector('.card')).backgroundColor,
        page: style(document.body).backgroundColor,
        borders: fields.map((field) => ({ id: field.id, colour: style(field).borderTopColor })),
      };
    });
    // The ring as the keyboard shows it, on a button and on a text field.
    const rings = [];
    for (const id of ['opt-intro', 'options-export']) {
      await page.focus('#' + id);
      await page.keyboard.press('Shift+Tab');
      await page.keyboard.press('Tab');
      rings.push(await page.$eval('#' + id, (element) => getComputedStyle(element).outlineColor));
    }
    const weak = [];
    for (const background of [colours.card, colours.page]) {
      for (const ring of rings) {
        const ratio = contrast(ring, background);
        if (ratio < 3) weak.push(`${colorScheme} focus ring ${ring} on ${background}: ${ratio.toFixed(2)}`);
      }
      for (const { id, colour } of colours.borders) {
        const ratio = contrast(colour, background);
        if (ratio < 3) weak.push(`${colorScheme} border of ${id} ${colour} on ${background}: ${ratio.toFixed(2)}`);
      }
    }
    assert.ok(colours.borders.length >= 5, 'the text fields were found');
    assert.deepEqual(weak, []);
    await context.close();
  }
});

test('Enter opens each file chooser', async () => {
  const { page, errors } = await browser.openPage();
  // The driver catches choosers once it has been told to, which takes a
  // round trip: a chooser opened before would stay open and block the next.
  const opened = [];
  page.on('filechooser', (chooser) => opened.push(chooser));
  await page.evaluate(() => null);
  for (const id of ['config-file', 'options-file', 'compare-a', 'compare-b']) {
    await page.focus('#' + id);
    await page.keyboard.press('Enter');
    for (let wait = 0; opened.length === 0 && wait < 50; wait++) await page.waitForTimeout(100);
    assert.equal(opened.length, 1, 'a chooser opened for ' + id);
    const chooser = opened.pop();
    assert.equal(await chooser.element().evaluate((element) => element.id), id);
    // Closed again, as the player would.
    await chooser.setFiles([]);
  }
  assert.deepEqual(errors, []);
});

test('the input-line pane takes the focus and scrolls from the keyboard', async () => {
  const { page, errors } = await browser.openPage();
  await page.click('#paste summary');
  await page.fill('#paste-text', 'seta a 1\nseta a "' + 'x'.repeat(400) + '"\n');
  await page.click('#paste-tidy');
  await page.waitForSelector('#result:not([hidden])');
  await page.click('#notes li:nth-child(1) button');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'input-lines');
  const scroll = () => page.$eval('#input-lines', (pane) => pane.scrollLeft);
  assert.equal(await scroll(), 0);
  for (let i = 0; i < 5; i++) await page.keyboard.press('ArrowRight');
  assert.ok(await scroll() > 0, 'scrolled sideways by the arrow keys');
  // Reached by Tab as well, from the note list.
  await page.focus('#notes li:last-child button');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'input-lines');
  assert.deepEqual(errors, []);
});
