// Opens the built page in Debian's chromium, served from a loopback origin
// of its own. Any request for another origin is recorded, so a test can show
// that the page needs nothing beyond its own files.
import { pathToFileURL } from 'node:url';

import { chromium } from 'playwright-core';

import { serveFolder } from './static-server.mjs';
import { siteDir } from './paths.mjs';

export const PHONE = { width: 375, height: 740 };
export const DESKTOP = { width: 1280, height: 900 };

export async function startBrowser() {
  const server = await serveFolder(siteDir());
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    // Root in a container has no user namespaces for chromium's sandbox.
    args: ['--no-sandbox'],
  });
  const offOrigin = [];
  const siteUrl = pathToFileURL(siteDir()).href;

  // A fresh profile each time: empty localStorage, no cache. fromDisk opens
  // the page as a file, as a player opens a saved copy.
  async function openPage({ viewport = DESKTOP, fromDisk = false } = {}) {
    const context = await browser.newContext({ viewport, acceptDownloads: true });
    // Recorded, not intercepted: interception would add a round trip to
    // every request and skew the load times. The machine has no other
    // network to reach in any case.
    context.on('request', (request) => {
      const url = request.url();
      const own = url.startsWith(server.origin + '/') || (fromDisk && url.startsWith(siteUrl + '/'));
      if (!own && !/^(data|blob):/.test(url)) offOrigin.push(url);
    });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(message.text());
    });
    await page.goto(fromDisk ? siteUrl + '/index.html' : server.origin + '/index.html');
    await page.evaluate(() => window.ordwell.ready);
    return { page, context, errors };
  }

  return {
    server,
    offOrigin,
    openPage,
    close: async () => {
      await browser.close();
      await server.close();
    },
  };
}

// Bytes cross into the page as base64: quick for configs of any size, and
// every byte value survives.
export async function convertInPage(page, input, options) {
  const result = await page.evaluate(([inputText, optionsText]) => {
    const fromBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    const toBase64 = (bytes) => {
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) {
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      }
      return btoa(text);
    };
    const converted = window.ordwell.convert(fromBase64(inputText),
      optionsText === null ? undefined : fromBase64(optionsText));
    return { output: toBase64(converted.output), log: converted.log, notes: converted.notes };
  }, [input.toString('base64'), options ? options.toString('base64') : null]);
  return { ...result, output: Buffer.from(result.output, 'base64') };
}
