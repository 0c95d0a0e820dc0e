// A collector's workflow in Chromium: keys, going back and forward, recent
// inputs and copy buttons, against the sample API's demo collection.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { batches, outputOf } from './demo-collection.mjs';
import { viewerOnSampleApi } from './harness.mjs';

let stack;
let viewer;
const page = () => viewer.page;

viewerOnSampleApi(async (started) => {
  ({ stack, viewer } = started);
  await page().context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: stack.docOrigin });
}, { runtime: true });

const field = () => page().inputValue('.viewer-search input');
const focusedIsSearch = () => page().evaluate(() => document.activeElement === document.querySelector('.viewer-search input'));
const resolved = async () => {
  const requests = (await stack.requests()).filter((r) => r.target.includes('/viewer/resolve?input='));
  return decodeURIComponent(requests.at(-1).target.split('input=')[1]);
};
async function waitFor(condition, timeoutMs = 10000) {
  for (const end = Date.now() + timeoutMs; Date.now() < end; await new Promise((r) => setTimeout(r, 50))) {
    if (await condition()) return;
  }
  throw new Error('the condition never held');
}

// The field changes before its resolve request reaches the API: wait for the request.
const resolvedAs = (input) => waitFor(async () => (await resolved()) === input);

// Leaves any field, so the keys go to the document.
const blur = () => page().evaluate(() => document.activeElement?.blur());

async function showOutput(batch) {
  await viewer.submit(outputOf(batch));
  await page().waitForSelector('.velkor-utxo', { timeout: 20000 });
  await blur();
}

test('keys focus the search, open and close the lists, reload and toggle the panel', async () => {
  await page().fill('.viewer-search input', 'some text');
  await blur();
  for (const key of ['/', 'Control+l']) {
    await page().keyboard.press(key);
    assert.equal(await focusedIsSearch(), true, key);
    const selected = await page().evaluate(() => [document.activeElement.selectionStart, document.activeElement.selectionEnd]);
    assert.deepEqual(selected, [0, 'some text'.length], key);
    await page().keyboard.press('Escape');
    assert.equal(await focusedIsSearch(), false);
  }

  await page().keyboard.press('?');
  await page().waitForSelector('.viewer-help');
  await page().keyboard.press('Escape');
  assert.equal(await page().$('.viewer-help'), null);
  await page().click('button[title="Settings"]');
  await page().keyboard.press('Escape');
  assert.equal(await page().$('.viewer-settings'), null);

  await page().keyboard.press('Control+i');
  assert.equal(await page().$('.viewer-info-panel'), null);
  await page().keyboard.press('Control+i');
  await page().waitForSelector('.viewer-info-panel');

  await viewer.submit('7410501');
  await page().waitForSelector('.viewer-stage iframe');
  await blur();
  await page().evaluate(() => { window.velkorStillHere = true; });
  await stack.clearRequests();
  await page().keyboard.press('F5');
  await waitFor(async () => (await stack.requests()).some((r) => r.target.includes('resolve?input=7410501')));
  assert.equal(await page().evaluate(() => window.velkorStillHere), true, 'the document itself is not reloaded');
});

test('brackets step the inscription number, and back and forward return', async () => {
  await viewer.submit('7410501');
  await page().waitForFunction(() => document.querySelector('.viewer-info-panel')?.textContent.includes('7410501'));
  await blur();
  await page().keyboard.press(']');
  await page().waitForFunction(() => document.querySelector('.viewer-info-panel')?.textContent.includes('7410502'));
  assert.equal(await field(), '7410502');

  await page().keyboard.press('Alt+ArrowLeft');
  await page().waitForFunction(() => document.querySelector('.viewer-search input').value === '7410501');
  await resolvedAs('7410501');
  // The mouse's forward button, as the browser's input layer sends it.
  const cdp = await page().context().newCDPSession(page());
  for (const type of ['mousePressed', 'mouseReleased']) {
    await cdp.send('Input.dispatchMouseEvent', { type, x: 5, y: 300, button: 'forward', clickCount: 1 });
  }
  await page().waitForFunction(() => document.querySelector('.viewer-search input').value === '7410502');
  await resolvedAs('7410502');
  await cdp.detach();
});

test('arrows step single mode as Prev and Next do, and turn an open album', async () => {
  await showOutput('pictures');
  await page().click('.velkor-utxo-mode:text("Single")');
  await blur();
  const caption = () => page().textContent('.velkor-utxo-caption');
  const first = await caption();
  await page().keyboard.press('ArrowRight');
  await page().waitForFunction((before) => document.querySelector('.velkor-utxo-caption').textContent !== before, first);
  await page().keyboard.press('ArrowLeft');
  await page().waitForFunction((before) => document.querySelector('.velkor-utxo-caption').textContent === before, first);

  await showOutput('album');
  await page().waitForSelector('.album-cover');
  await page().click('.album-cover');
  await blur();
  const front = () => page().$$eval('.album-page', (pages) =>
    pages.filter((p) => p.style.zIndex === '140').map((p) => p.dataset.structuralNumber));
  const before = await front();
  await page().keyboard.press('ArrowRight');
  await page().waitForFunction((was) => {
    const shown = [...document.querySelectorAll('.album-page')].filter((p) => p.style.zIndex === '140');
    return shown.length > 0 && shown[0].dataset.structuralNumber !== was[0];
  }, before);
  assert.deepEqual(viewer.errors, []);
});

test('recent inputs are offered newest first, walked with the keys, chosen and cleared', async () => {
  for (const input of ['7410401', '7410403']) {
    await viewer.submit(input);
    await page().waitForSelector('.viewer-stage iframe');
  }
  await page().fill('.viewer-search input', '');
  await page().click('.viewer-search input');
  const entries = () => page().$$eval('.viewer-recent-list li', (items) => items.map((i) => i.textContent));
  const offered = await entries();
  assert.deepEqual(offered.slice(0, 2), ['7410403', '7410401']);
  assert.equal(offered.at(-1), 'Clear history');
  assert.ok(offered.length <= 21);

  await page().keyboard.press('ArrowDown');
  await page().keyboard.press('ArrowDown');
  await page().keyboard.press('Enter');
  await page().waitForFunction(() => document.querySelector('.viewer-search input').value === '7410401');
  await resolvedAs('7410401');

  await page().fill('.viewer-search input', '');
  await page().click('.viewer-search input');
  await page().click('.viewer-recent-clear');
  assert.equal(await page().$('.viewer-recent-list'), null);
  assert.equal(await page().evaluate(() => localStorage.getItem('velkor:recent-inputs')), null);
});

test('copy buttons put ids on the clipboard and say so for a moment', async () => {
  await showOutput('words');
  const copy = '.desktop-offset-row .viewer-copy-button';
  await page().click(copy);
  await page().waitForFunction((selector) => document.querySelector(selector).textContent === 'Copied', copy);
  const first = await page().textContent('.desktop-offset-row span');
  assert.equal(await page().evaluate(() => navigator.clipboard.readText()), first);
  assert.equal(first, `${batches.words.txid}i0`);
  await page().waitForFunction((selector) => document.querySelector(selector).textContent === 'Copy', copy);

  await page().waitForSelector('.velkor-info-actions .viewer-copy-button');
  assert.equal(await page().textContent('.velkor-info-actions .viewer-copy-button'), 'Copy as JSON');
  await page().click('.velkor-info-actions .viewer-copy-button');
  const record = JSON.parse(await page().evaluate(() => navigator.clipboard.readText()));
  assert.ok(record.id && record.contentInfo);
  assert.deepEqual(viewer.errors, []);
});
