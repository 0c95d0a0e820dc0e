// The document's views against axe-core's WCAG 2.1 A and AA rules in Chromium, with the three rules that once
// failed here and that those tags leave out. Inscription frames hold other origins' content: axe stays out of them.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { viewerOnSampleApi } from './harness.mjs';
import { outputOf } from './demo-collection.mjs';

const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const axeOptions = {
  iframes: false,
  runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
  rules: {
    'label-content-name-mismatch': { enabled: true },
    'page-has-heading-one': { enabled: true },
    'scrollable-region-focusable': { enabled: true },
  },
};

let viewer;

viewerOnSampleApi((started) => ({ viewer } = started), { runtime: true });

const page = () => viewer.page;

// Each rule broken, with the elements that break it.
async function violations() {
  // The page's script policy refuses script elements; an evaluation is not one.
  if (!(await page().evaluate(() => 'axe' in window))) await page().evaluate(axeSource);
  return page().evaluate(async (options) => {
    const results = await window.axe.run(document, options);
    return results.violations.map(({ id, nodes }) => `${id}: ${nodes.map((node) => node.target.join(' ')).join(', ')}`);
  }, axeOptions);
}

// The info panel has loaded what it describes, with its copy buttons.
const infoLoaded = () => page().waitForSelector('.velkor-info-actions .viewer-copy-button');

const views = [
  ['the empty shell', async () => {}],
  ['the settings dialog', async () => {
    await page().click('button[title="Settings"]');
    await page().waitForSelector('.viewer-settings');
  }],
  ['a composition', async () => {
    await page().keyboard.press('Escape');
    await viewer.submit('7410601');
    await page().waitForSelector('.velkor-trait-label');
    await viewer.framesIn();
    await infoLoaded();
  }],
  ['a grid', async () => {
    await viewer.submit(outputOf('pictures'));
    await page().waitForFunction(() => document.querySelectorAll('.velkor-grid-cell').length === 5);
    await viewer.framesIn();
    await infoLoaded();
  }],
  ['a closed suitcase', async () => {
    await viewer.submit(outputOf('suitcase'));
    await page().waitForFunction(() => document.querySelectorAll('.suitcase-slot').length === 6);
    await infoLoaded();
  }],
  ['an open suitcase', async () => {
    // The lid is dragged up from near its lower edge.
    const lid = await (await page().$('.suitcase-overlay')).boundingBox();
    const x = lid.x + lid.width / 2;
    const y = lid.y + lid.height * 0.9;
    await page().mouse.move(x, y);
    await page().mouse.down();
    await page().mouse.move(x, y - 200, { steps: 10 });
    await page().mouse.up();
    await page().waitForFunction(() => document.querySelectorAll('.suitcase-card').length === 6);
  }],
];

for (const [name, show] of views) {
  test(`${name} breaks none of the rules`, async () => {
    await show();
    assert.deepEqual(await violations(), []);
  });
}
