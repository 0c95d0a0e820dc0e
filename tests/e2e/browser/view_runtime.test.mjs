// The view runtime on the browser's own event dispatch: a redraw runs in a
// microtask, which Chromium runs between the listeners of one real click.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launchPage, probeDir, startStack } from './harness.mjs';

let stack;
let browser;

before(async () => {
  stack = await startStack({ staticDir: probeDir });
  browser = await launchPage();
  await browser.page.goto(`${stack.docOrigin}/`);
  await browser.page.waitForSelector('#probe-button');
});

after(async () => {
  await browser?.close();
  await stack?.stop();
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
