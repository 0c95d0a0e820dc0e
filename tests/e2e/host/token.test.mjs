// The stored token lives in the Secret Service and nowhere else; local storage persists between runs.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readdir } from 'node:fs/promises';
import path from 'node:path';
import { describe, test } from 'node:test';
import { promisify } from 'node:util';

import { desktopForSuite, until } from './harness.mjs';

const run = promisify(execFile);
const secretName = 'velkor:viewer-api-token';
const origin = 'https://api.example.org';
// The token of the provider at `origin`, as the document asks for it when that is the saved provider.
const readToken = { origin, saved: true };
const storeToken = (token) => ({ token, origin });

// Files under `dir` whose bytes contain `text`.
async function filesHolding(dir, text) {
  const { stdout } = await run('grep', ['-rlaF', '--', text, dir]).catch((error) => error);
  return (stdout ?? '').split('\n').filter(Boolean);
}

describe('with a Secret Service', () => {
  let desktop;
  let host;

  desktopForSuite((started) => ({ desktop, host } = started), { api: false });

  test('nothing is stored at first', async () => {
    assert.deepEqual(await host.request('readToken', readToken), { ok: true, result: null });
    assert.equal(await desktop.secret(secretName), null);
  });

  test('a token stored through the document lands in the Secret Service', async () => {
    assert.deepEqual(await host.request('storeToken', storeToken('tok-e2e-first')), { ok: true, result: null });
    assert.equal(await desktop.secret(secretName), 'tok-e2e-first');
    assert.deepEqual(await host.request('storeToken', storeToken('tok-e2e-second')), { ok: true, result: null });
    assert.equal(await desktop.secret(secretName), 'tok-e2e-second');
    assert.deepEqual(await host.request('readToken', readToken), { ok: true, result: 'tok-e2e-second' });
    // Kept with its provider, and handed out for no other.
    assert.deepEqual((await desktop.secretItems(secretName)).map((item) => item.attributes.origin), [origin]);
    for (const other of ['https://elsewhere.example', 'http://api.example.org', 'https://api.example.org:8443']) {
      assert.deepEqual(await host.request('readToken', { origin: other, saved: true }), { ok: true, result: null });
    }
    assert.equal((await host.request('readToken', { origin: 'https://api.example.org/x', saved: true })).ok, false);
  });

  test('a token saved in the settings dialog lands in the Secret Service', async () => {
    await host.click('.viewer-toolbar button[title="Settings"]');
    await host.type('.viewer-settings-field input[type="password"]', 'tok-typed-in-dialog');
    await host.click({ css: '.viewer-settings-actions button', text: 'Save' });
    await until(async () => (await desktop.secret(secretName)) === 'tok-typed-in-dialog', { what: 'the saved token' });
    await host.click('button[title="Close settings"]');
    assert.deepEqual(await host.request('storeToken', storeToken('tok-e2e-second')), { ok: true, result: null });
  });

  test('the token and local storage survive a restart', async () => {
    await host.eval('localStorage.setItem("velkor:e2e-kept", "kept across runs")');
    assert.equal(await host.close(), 0);
    host = await desktop.launchHost();
    assert.deepEqual(await host.request('readToken', readToken), { ok: true, result: 'tok-e2e-second' });
    assert.equal(await host.eval('return localStorage.getItem("velkor:e2e-kept")'), 'kept across runs');
    // Website data lives in the user's data directory, under the application's identifier.
    assert.ok((await readdir(path.join(desktop.env.XDG_DATA_HOME, 'io.velkor.utxoviewer'))).length > 0);
  });

  test('the shell moves a token left in local storage into the Secret Service at start', async () => {
    await host.eval('localStorage.setItem("velkor:viewer-api-token", "tok-from-storage")');
    assert.equal(await host.close(), 0);
    host = await desktop.launchHost();
    await host.waitFor('return localStorage.getItem("velkor:viewer-api-token") === null');
    assert.equal(await desktop.secret(secretName), 'tok-from-storage');
  });

  test('storing none removes the token', async () => {
    assert.deepEqual(await host.request('storeToken', { token: null }), { ok: true, result: null });
    assert.equal(await desktop.secret(secretName), null);
    assert.deepEqual(await host.request('readToken', readToken), { ok: true, result: null });
    assert.deepEqual(await host.request('storeToken', { token: null }), { ok: true, result: null });
  });

  test('no token is ever written to a file in the clear', async () => {
    await host.request('storeToken', storeToken('tok-e2e-never-on-disk'));
    assert.equal(await host.close(), 0);
    assert.deepEqual(await filesHolding(desktop.dir, 'tok-e2e-never-on-disk'), []);
    assert.deepEqual(await filesHolding(desktop.dir, 'tok-from-storage'), []);
    host = await desktop.launchHost();
  });

  test('behind a locked keyring whose prompt goes unanswered, there is no token and storing fails', async () => {
    await desktop.lockKeyring();
    assert.deepEqual(await host.request('readToken', readToken), { ok: true, result: null });
    const stored = await host.request('storeToken', storeToken('tok-while-locked'));
    assert.equal(stored.ok, false);
    assert.equal(typeof stored.error, 'string');
  });
});

describe('without a Secret Service', () => {
  let desktop;
  let host;

  desktopForSuite((started) => ({ desktop, host } = started), { api: false, desktop: { keyring: false } });

  test('both token operations fail, and nothing falls back to a file', async () => {
    const read = await host.request('readToken', readToken);
    assert.equal(read.ok, false);
    assert.equal(typeof read.error, 'string');
    const stored = await host.request('storeToken', storeToken('tok-e2e-nowhere'));
    assert.equal(stored.ok, false);
    assert.equal(await host.close(), 0);
    assert.deepEqual(await filesHolding(desktop.dir, 'tok-e2e-nowhere'), []);
  });
});
