// The view runtime on the browser's own event dispatch: a redraw runs in a
// microtask, which Chromium runs between the listeners of one real click.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { probeDir } from '../paths.mjs';
import { startStack } from '../sample-api.mjs';
import { forSuite } from '../suite.mjs';
import { launchPage } from './harness.mjs';

let browser;

forSuite(async (keep) => {
  const stack = keep(await startStack({ staticDir: probeDir }));
  const opened = keep(await launchPage(), (page) => page.close());
  await opened.page.goto(`${stack.docOrigin}/`);
  await opened.page.waitForSelector('#probe-button');
  return opened;
}, (opened) => {
  browser = opened;
});

test('a click that redraws mid-dispatch reaches only the handlers that were listening', async () => {
  const { page } = browser;
  const log = () => page.evaluate(() => window.velkorProbeLog.splice(0));

  // The button's view re-creates its subtree, a sibling creates clickable nodes
  // on the released ids, and an ancestor starts listening, all before the click bubbles on.
  await page.click('#probe-button');
  assert.deepEqual(await log(), ['button', 'ancestor']);
  assert.equal(await page.locator('.probe-grower span').count(), 3);

  // Handlers attached during the first click hear the next one.
  await page.click('#probe-button');
  assert.deepEqual(await log(), ['button', 'armed', 'ancestor']);
  assert.deepEqual(browser.errors, []);
});
