// Prints the document's size (plain and Brotli) and its time to first contentful paint in headless Chromium
// beside the floor: a static copy of the built page (scripts removed, same style sheet), on the same server
// and in the same run, alternating (median of 10). A blank page is measured too, for comparison with figures
// taken before the page carried its first view.
import { cp, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';
import { chromium } from 'playwright-core';
import { distDir } from '../e2e/paths.mjs';
import { startStack } from '../e2e/sample-api.mjs';
import { staticCopyOf } from './static-copy.mjs';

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
  const page = await readFile(path.join(distDir, 'index.html'));
  const brotli = brotliCompressSync(page, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } });
  console.log(`  ${'index.html (first view)'.padEnd(28)} ${kb(page.length).padStart(10)} plain ${kb(brotli.length).padStart(10)} brotli`);
}

// Milliseconds to the first contentful paint of `url`, and, for the app, until its module has taken the page
// over (the runtime has given the shell a node id).
async function firstPaint(browser, url, { app = false } = {}) {
  const context = await browser.newContext({ viewport: { width: 1200, height: 800 } });
  const page = await context.newPage();
  await page.goto(url);
  const times = await page.evaluate(
    (waitForModule) =>
      new Promise((resolve) => {
        let paint;
        let module = waitForModule ? undefined : 0;
        const read = () => {
          paint ??= performance.getEntriesByName('first-contentful-paint')[0]?.startTime;
          if (module === undefined && document.querySelector('.viewer-shell')?.__velkorId !== undefined) {
            module = performance.now();
          }
          if (paint !== undefined && module !== undefined) resolve({ paint, module });
          else setTimeout(read, 1);
        };
        read();
      }),
    app,
  );
  await context.close();
  return times;
}

async function paints() {
  const root = await mkdtemp(path.join(tmpdir(), 'velkor-bench-'));
  await cp(distDir, root, { recursive: true });
  await writeFile(path.join(root, 'copy.html'), staticCopyOf(await readFile(path.join(distDir, 'index.html'), 'utf8')));
  await writeFile(path.join(root, 'blank.html'), '<!doctype html><html><body><div id="blank">.</div></body></html>');
  const stack = await startStack({ staticDir: root });
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run', '--disable-sync'],
  });
  const app = [];
  const copy = [];
  const blank = [];
  // The static copy and the app take turns at going first, so that what runs before weighs on both alike.
  const measureCopy = async () => copy.push((await firstPaint(browser, `${stack.docOrigin}/copy.html`)).paint);
  const measureApp = async () => app.push(await firstPaint(browser, `${stack.docOrigin}/index.html`, { app: true }));
  for (let i = 0; i < runs; i++) {
    blank.push((await firstPaint(browser, `${stack.docOrigin}/blank.html`)).paint);
    for (const measure of i % 2 ? [measureApp, measureCopy] : [measureCopy, measureApp]) await measure();
  }
  await browser.close();
  await stack.stop();
  await rm(root, { recursive: true, force: true });
  const a = median(app.map((t) => t.paint));
  const c = median(copy);
  console.log(`  static copy (scripts removed, same style sheet): ${c.toFixed(1)} ms`);
  console.log(`  app: ${a.toFixed(1)} ms; ratio to the static copy ${(a / c).toFixed(3)} (target <= 1.05)`);
  console.log(`  the app's module took the page over at ${median(app.map((t) => t.module)).toFixed(1)} ms`);
  console.log(`  blank page: ${median(blank).toFixed(1)} ms; app over blank ${(a / median(blank)).toFixed(2)}`);
}

console.log('Document size (dist/assets)');
await sizes();
console.log(`First contentful paint in headless Chromium, 1200×800 (median of ${runs})`);
await paints();
