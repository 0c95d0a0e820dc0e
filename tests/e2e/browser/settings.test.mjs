// The settings dialog in Chromium against the sample API: the default
// provider's form, a custom provider tested, saved and restored after a
// reload, the token kept out of local storage, closing, and odd input.
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { before, test } from 'node:test';
import { artifactsDir } from '../paths.mjs';
import { moduleReady, viewerOnSampleApi } from './harness.mjs';

const defaultBase = 'https://velkor.io';
const builtInTest = '6fb976ab49dcec017f1e201e84395983204ae1a7c2abf7ced0a85d692e442799%3A0';
const keyringMessage = 'The API token could not be stored in the system keyring; it is used for this session only.';

let stack;
let viewer;

// window.open is recorded instead of opening a page that cannot load here.
const recordOpens = () => {
  window.__opened = [];
  window.open = (...args) => {
    window.__opened.push(args);
    return null;
  };
};

viewerOnSampleApi((started) => ({ stack, viewer } = started), { storage: {}, initScript: recordOpens });
before(() => mkdir(artifactsDir, { recursive: true }));

const openSettings = async () => {
  if (await viewer.page.$('.viewer-settings')) return;
  await viewer.page.click('button[title="Settings"]');
  await viewer.page.waitForSelector('.viewer-settings');
};
const statusLine = () => viewer.page.textContent('.viewer-api-status');
const waitForStatus = (text) =>
  viewer.page.waitForFunction((t) => document.querySelector('.viewer-api-status')?.textContent === t, text);
const snap = async (name) => {
  for (const [width, height] of [[1200, 800], [700, 600]]) {
    await viewer.page.setViewportSize({ width, height });
    await viewer.page.screenshot({ path: path.join(artifactsDir, `${name}-${width}x${height}.png`) });
  }
  await viewer.page.setViewportSize({ width: 1200, height: 800 });
};
const until = async (check) => {
  for (let i = 0; i < 100 && !(await check()); i += 1) await new Promise((r) => setTimeout(r, 50));
  return check();
};
const storage = () => viewer.page.evaluate(() => ({ ...localStorage }));
const pageErrors = () => viewer.errors.filter((e) => !e.startsWith('Failed to load resource'));

test('the default provider shows its own base URL, disabled, and opens the developer page outside', async () => {
  const { page } = viewer;
  await openSettings();
  assert.equal(await page.getAttribute('.viewer-settings', 'aria-label'), 'Viewer settings');
  assert.equal(await page.inputValue('.viewer-settings select'), 'velkor');
  assert.equal(await page.inputValue('.viewer-settings input[type=url]'), defaultBase);
  assert.equal(await page.isDisabled('.viewer-settings input[type=url]'), true);
  assert.equal(await page.getAttribute('.viewer-settings-link', 'href'), `${defaultBase}/resources/developers/apis`);
  assert.equal(await page.$('.viewer-api-status'), null);

  await snap('settings');

  const documentUrl = page.url();
  await page.click('text=Get API Token');
  assert.deepEqual(await page.evaluate(() => window.__opened), [
    [`${defaultBase}/resources/developers/apis`, '_blank', 'noopener,noreferrer'],
  ]);
  assert.equal(page.url(), documentUrl);
});

test('a custom provider is tested with the built-in output, saved, and restored after a reload', async () => {
  const { page } = viewer;
  await page.selectOption('.viewer-settings select', 'custom');
  assert.equal(await page.$('text=Get API Token'), null);
  await page.fill('.viewer-settings input[type=url]', `  ${stack.apiBase}  `);
  await page.fill('.viewer-settings input[type=password]', ' e2e-token ');

  await stack.clearRequests();
  await page.click('text=Test Connection');
  await waitForStatus('Connection successful.');
  assert.ok(await page.isVisible('.viewer-api-status.is-ok'));
  const [resolve] = (await stack.requests()).filter((r) => r.method === 'GET');
  assert.equal(resolve.target, `/api/viewer/resolve?input=${builtInTest}`);
  assert.equal(resolve.authorization, 'Bearer e2e-token');
  await snap('settings-tested');

  // Outside the desktop host nothing can keep the token: Save says so instead of claiming success.
  await page.click('.viewer-settings-button.is-primary');
  await waitForStatus(keyringMessage);
  assert.ok(await page.isVisible('.viewer-api-status.is-error'));
  assert.deepEqual(await storage(), {
    'velkor:viewer-api-provider': 'custom',
    'velkor:viewer-api-base-url': stack.apiBase,
  });
  assert.ok(!JSON.stringify(await storage()).includes('e2e-token'));

  await page.reload();
  await page.waitForFunction(moduleReady);
  await openSettings();
  assert.equal(await page.inputValue('.viewer-settings select'), 'custom');
  assert.equal(await page.inputValue('.viewer-settings input[type=url]'), stack.apiBase);
  assert.equal(await page.isDisabled('.viewer-settings input[type=url]'), false);
  assert.equal(await page.inputValue('.viewer-settings input[type=password]'), '');

  await page.click('button[title="Close settings"]');
  await stack.clearRequests();
  await viewer.submit('6412379');
  const resolved = async () => (await stack.requests()).some((r) => r.target === '/api/viewer/resolve?input=6412379');
  assert.ok(await until(resolved));
});

test('a press that starts inside the dialog does not close it; one on the backdrop does', async () => {
  const { page } = viewer;
  await openSettings();
  const dialog = await page.$('.viewer-settings');
  const box = await dialog.boundingBox();
  await page.mouse.move(box.x + 30, box.y + 30);
  await page.mouse.down();
  await page.mouse.move(5, 5);
  await page.mouse.up();
  assert.ok(await page.isVisible('.viewer-settings'));

  await page.mouse.click(5, 5);
  await page.waitForSelector('.viewer-settings', { state: 'detached' });
});

test('odd base URLs and tokens end in fixed messages, never in a crash', async () => {
  const { page } = viewer;
  await openSettings();
  const errorsBefore = pageErrors().length;
  for (const [base, token, outcome] of [
    ['not a url', '', 'is-error'],
    ['http://', '', 'is-error'],
    [stack.apiBase, 'tök en ☃', 'is-error'],
    [stack.apiBase, ' inner space ', 'is-ok'],
  ]) {
    await page.fill('.viewer-settings input[type=url]', base);
    await page.fill('.viewer-settings input[type=password]', token);
    await page.click('text=Test Connection');
    await page.waitForSelector('text=Test Connection');
    assert.ok(await page.isVisible(`.viewer-api-status.${outcome}`), `${base} / ${token}: ${await statusLine()}`);
    assert.ok((await statusLine()).length > 0);
  }
  await page.fill('.viewer-settings input[type=url]', '   ');
  await page.click('text=Test Connection');
  await waitForStatus('Base URL is required.');
  assert.deepEqual(pageErrors().slice(errorsBefore), []);
});

test('the runtime switch is stored at once, and stays reachable in a short window', async () => {
  const { page } = viewer;
  await page.setViewportSize({ width: 700, height: 420 });
  await openSettings();
  assert.ok(await page.$eval('.viewer-settings-body', (body) => body.scrollHeight > body.clientHeight));
  assert.equal(await page.textContent('.viewer-settings-note'), 'Runtime is disabled.');
  await page.click('.viewer-runtime-toggle input');
  assert.equal(await page.textContent('.viewer-settings-note'), 'Runtime is enabled.');
  assert.equal((await storage())['velkor:runtime-enabled'], '1');
  await page.click('.viewer-runtime-toggle span');
  assert.equal((await storage())['velkor:runtime-enabled'], '0');
  await page.setViewportSize({ width: 1200, height: 800 });
});
