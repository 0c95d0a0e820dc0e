// The window: its identity and size, the document from the asset store, and the window operations driven
// from the document's own toolbar.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { delay, desktopForSuite, until } from './harness.mjs';

let desktop;
let host;

desktopForSuite((started) => ({ desktop, host } = started), { api: false });

const waitForState = (expected) =>
  until(async () => JSON.stringify(await host.windowState()) === JSON.stringify(expected) || undefined,
    { what: `window state ${expected}` });

test('the window appears with its title, its 800 × 600 size, its identity and its icon', async () => {
  assert.equal(await host.windowTitle(), 'Velkor UTXO Viewer');
  assert.deepEqual(await host.geometry(), { width: 800, height: 600 });
  assert.deepEqual(await host.windowState(), []);
  assert.match(await host.windowProperty('WM_CLASS'), /= "io\.velkor\.utxoviewer", "io\.velkor\.utxoviewer"$/);
  assert.match(await host.windowProperty('_NET_WM_ICON'), /Icon \(32 x 32\)/);
});

test('the document comes from the asset store and draws the shell', async () => {
  assert.equal(await host.url(), 'velkor://app/index.html');
  await host.waitFor('return !!document.querySelector("#root > main.viewer-shell .viewer-toolbar")');
  assert.equal(await host.eval('return document.documentElement.getAttribute("data-velkor-host")'), '1');
  // Every image and style sheet of the document arrived with a content type the web view accepts.
  const broken = await host.evalAsync(`
    const done = arguments[0];
    const sheets = [...document.styleSheets].filter((sheet) => { try { return !sheet.cssRules.length; } catch { return true; } });
    Promise.all([...document.images].map((img) => img.decode().then(() => null, () => img.src)))
      .then((images) => done(images.filter(Boolean).concat(sheets.map((sheet) => sheet.href))));
  `);
  assert.deepEqual(broken, []);
  // Unknown paths of the origin are answered with the document.
  const fallback = await host.evalAsync(`
    fetch('/no/such/page').then((r) => r.text().then((t) =>
      arguments[0]([r.status, r.headers.get('content-type'), t.includes('id="root"')])));
  `);
  assert.deepEqual(fallback, [200, 'text/html', true]);
});

test('zoom keys and the control wheel leave the page at its scale', async () => {
  const scale = () => host.eval('return [innerWidth, innerHeight, devicePixelRatio]');
  const before = await scale();
  await host.keys('ctrl+plus', 'ctrl+equal', 'ctrl+KP_Add', 'ctrl+minus', 'ctrl+minus');
  await host.wheelAt(300, 300, -3, { ctrl: true });
  await delay(300);
  assert.deepEqual(await scale(), before);
});

test('the host answers whether the window is maximised, however it got so', async () => {
  await host.request('unmaximize', { window: 'main' });
  await host.request('maximize', { window: 'main' });
  await waitForState(['MAXIMIZED_VERT', 'MAXIMIZED_HORZ']);
  assert.equal((await host.request('isMaximized', { window: 'main' })).result, true);
  await host.request('unmaximize', { window: 'main' });
  await waitForState([]);
  assert.equal((await host.request('isMaximized', { window: 'main' })).result, false);
});

test('requests for another window or another operation change nothing', async () => {
  for (const [method, params] of [['maximize', { window: 'settings' }], ['close', { window: 'main' }],
    ['setSize', { window: 'main', width: 10, height: 10 }], ['minimize', {}]]) {
    const answer = await host.request(method, params);
    assert.equal(answer.ok, false, method);
    assert.equal(typeof answer.error, 'string');
  }
  // window.close() from the document is ignored. (resizeTo and moveTo are ignored by the shipped host too, but
  // this test build lets WebDriver place the window, which opens that path.)
  await host.eval('window.close()');
  assert.deepEqual(await host.windowState(), []);
  assert.deepEqual(await host.geometry(), { width: 800, height: 600 });
  assert.equal(await host.url(), 'velkor://app/index.html');
});

test('the developer page opens in the system browser, not in a window of the host', async () => {
  await host.click('.viewer-toolbar button[title="Settings"]');
  await host.waitFor('return !!document.querySelector(".viewer-settings-actions")');
  await host.click({ css: '.viewer-settings-actions button', text: 'Get API Token' });
  await host.click('a.viewer-settings-link');
  const developerPage = await host.eval('return document.querySelector("a.viewer-settings-link").href');
  await until(async () => (await desktop.openedUrls()).length === 2, { what: 'the system browser' });
  assert.deepEqual(await desktop.openedUrls(), [developerPage, developerPage]);
  assert.match(developerPage, /^https:\/\/.+\/resources\/developers\/apis$/);
  assert.equal((await host.windowHandles()).length, 1);
  assert.equal(await host.url(), 'velkor://app/index.html');
  await host.click('button[title="Close settings"]');
});

test('the toolbar maximises, restores and minimises the window', async () => {
  await host.click('.viewer-toolbar button[title="Maximize"]');
  await waitForState(['MAXIMIZED_VERT', 'MAXIMIZED_HORZ']);
  assert.equal((await host.request('isMaximized', { window: 'main' })).result, true);
  await host.waitFor('return !!document.querySelector(".viewer-toolbar button[title=\\"Restore\\"]")');

  await host.click('.viewer-toolbar button[title="Restore"]');
  await waitForState([]);
  assert.deepEqual(await host.geometry(), { width: 800, height: 600 });

  // A pointer click waits for the page to paint again, which a minimised window never does: click by script.
  await host.eval('document.querySelector(\'.viewer-toolbar button[title="Minimize"]\').click()');
  await waitForState(['HIDDEN']);
});

test('closing the window ends the host with status 0', async () => {
  assert.equal(await host.close(), 0);
});
