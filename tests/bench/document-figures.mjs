// Prints the document's size (plain and Brotli) and its time to first paint in
// headless Chromium beside a blank page on the same server (median of 10).
import { cp, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';
import { chromium } from 'playwright-core';
import { distDir, startStack } from '../e2e/browser/harness.mjs';

const runs = 10;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

async function sizes() {
  const assets = path.join(distDir, 'assets');
  let plain = 0;
  let compressed = 0;
  for (const name of await readdir(assets)) {
    const bytes = await readFile(path.join(assets, name));
    const brotli = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } });
    console.log(`  ${name.padEnd(28)} ${kb(bytes.length).padStart(10)} plain ${kb(brotli.length).padStart(10)} brotli`);
    plain += bytes.length;
    compressed += brotli.length;
  }
  console.log(`  ${'script + module + style'.padEnd(28)} ${kb(plain).padStart(10)} plain ${kb(compressed).padStart(10)} brotli (budget 240 KB)`);
}

async function firstPaint(browser, url, ready) {
  const context = await browser.newContext({ viewport: { width: 1200, height: 800 } });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector(ready);
  const time = await page.evaluate(
    () =>
      new Promise((resolve) => {
        const read = () => {
          const entry = performance.getEntriesByName('first-contentful-paint')[0];
          if (entry) resolve(entry.startTime);
          else requestAnimationFrame(read);
        };
        read();
      }),
  );
  await context.close();
  return time;
}

async function paints() {
  const root = await mkdtemp(path.join(tmpdir(), 'velkor-bench-'));
  await cp(distDir, root, { recursive: true });
  await writeFile(path.join(root, 'blank.html'), '<!doctype html><html><body><div id="blank">.</div></body></html>');
  const stack = await startStack({ staticDir: root });
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run', '--disable-sync'],
  });
  const shell = [];
  const blank = [];
  for (let i = 0; i < runs; i++) {
    blank.push(await firstPaint(browser, `${stack.docOrigin}/blank.html`, '#blank'));
    shell.push(await firstPaint(browser, `${stack.docOrigin}/`, '.viewer-toolbar'));
  }
  await browser.close();
  await stack.stop();
  await rm(root, { recursive: true, force: true });
  const s = median(shell);
  const b = median(blank);
  console.log(`  first paint, shell: ${s.toFixed(1)} ms; blank page: ${b.toFixed(1)} ms; ratio ${(s / b).toFixed(2)} (median of ${runs})`);
}

console.log('Document size (dist/assets)');
await sizes();
console.log('First paint in headless Chromium');
await paints();
