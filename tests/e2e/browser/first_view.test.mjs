// The page carries the shell's first view, drawn at build time: it shows before the module has loaded, with
// no inline style or script, looks exactly as the running shell does, and the module adopts its nodes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { launchPage, moduleReady, sampleApiForSuite } from './harness.mjs';

let stack;

sampleApiForSuite((started) => ({ stack } = started));

// Opens the page with the module held back until `release()`.
async function openHeld(viewport) {
  const browser = await launchPage({ viewport });
  let release;
  const released = new Promise((resolve) => {
    release = resolve;
  });
  await browser.page.addInitScript((api) => {
    if (window.top !== window) return;
    localStorage.setItem('velkor:viewer-api-provider', 'custom');
    localStorage.setItem('velkor:viewer-api-base-url', api);
  }, stack.apiBase);
  await browser.page.route('**/*.wasm', async (route) => {
    await released;
    await route.continue();
  });
  await browser.page.goto(stack.docOrigin);
  await browser.page.waitForSelector('.viewer-empty-hero');
  return { ...browser, release };
}

// A screenshot once fonts and pictures are ready and a frame has been drawn.
async function settledShot(page) {
  await page.evaluate(async () => {
    await document.fonts.ready;
    await Promise.all([...document.images].map((img) => img.decode().catch(() => {})));
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  });
  return page.screenshot();
}

test('the first view shows before the module runs, without inline styles or scripts', async () => {
  const browser = await openHeld({ width: 1200, height: 800 });
  const { page } = browser;
  try {
    assert.equal(await page.evaluate(moduleReady), false);
    assert.equal(await page.textContent('.viewer-empty h1'), 'UTXO Viewer');
    assert.equal(await page.textContent('.viewer-empty-hint'), 'Enter an inscription ID, inscription number, UTXO or satpoint above.');
    assert.equal(await page.textContent('.velkor-info-note'), 'Enter an inscription ID to load metadata.');
    assert.equal(await page.isDisabled('button[title="Reload"]'), true);
    assert.equal(await page.evaluate(() => document.querySelectorAll('[style], style, script:not([src])').length), 0);

    // View pressed before the module runs leaves the page where it is.
    const address = page.url();
    await page.fill('.viewer-search input', 'early');
    await page.click('.viewer-primary-button');
    assert.equal(page.url(), address);
    assert.ok(await page.isVisible('.viewer-empty-hero'));
  } finally {
    browser.release();
    await browser.close();
  }
});

for (const viewport of [{ width: 1200, height: 800 }, { width: 700, height: 560 }]) {
  test(`the module adopts every node and nothing on screen changes (${viewport.width}×${viewport.height})`, async () => {
    const browser = await openHeld(viewport);
    const { page } = browser;
    try {
      await page.evaluate(() => {
        window.firstView = [...document.querySelectorAll('#root *')];
      });
      const before = await settledShot(page);
      browser.release();
      await page.waitForFunction(moduleReady);
      const after = await settledShot(page);
      assert.equal(await page.evaluate(() => {
        const now = [...document.querySelectorAll('#root *')];
        return now.length === window.firstView.length && now.every((node, i) => node === window.firstView[i]);
      }), true, 'the module kept the nodes of the page');
      assert.ok(before.equals(after), 'the adopted page looks as it did before');
      assert.deepEqual(browser.errors, []);

      // The adopted nodes answer: typing and View reach the shell.
      await page.fill('.viewer-search input', 'slow');
      await page.click('.viewer-primary-button');
      await page.waitForSelector('text=Resolving input…');
      assert.equal(await page.isDisabled('button[title="Reload"]'), false);
    } finally {
      await browser.close();
    }
  });
}
