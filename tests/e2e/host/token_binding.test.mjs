// The stored token stays with the provider it was saved for. Any program of the session can hand the window a
// command line over D-Bus; one that names another API changes nothing until the user agrees in the window, and
// even then the token does not go there. Over plain http the token goes to this machine only.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { networkInterfaces } from 'node:os';
import { describe, test } from 'node:test';
import { promisify } from 'node:util';

import { desktopForSuite, until } from './harness.mjs';

const run = promisify(execFile);
const secretName = 'velkor:viewer-api-token';
const schema = 'io.velkor.utxoviewer.ApiToken';
const inscription = '2ed118db6eaef7e4a1b93a98bbf566919865d4a19245244ca25df2591fe8a06ai0';

// The resolve requests of `input` (a request with a token is preceded by a CORS preflight, left out).
const resolvedBy = async (stack, input) => (await stack.requests()).filter((request) => request.method === 'GET' &&
  request.path === '/api/viewer/resolve' && request.target.endsWith(`?input=${encodeURIComponent(input)}`));
const authorizations = async (stack) => (await stack.requests())
  .filter((request) => request.method === 'GET').map((request) => request.authorization ?? null);

// What `velkor-utxo-viewer --api-base-url URL INPUT` hands the running window, sent straight over D-Bus as any
// program of the session could; resolves with the exit status the window answers.
async function handOver(env, args) {
  const bytes = ['velkor-utxo-viewer', ...args].map((arg) => `b'${arg}'`).join(', ');
  const { stdout } = await run('gdbus', ['call', '--session', '--dest', 'io.velkor.utxoviewer', '--object-path',
    '/io/velkor/utxoviewer', '--method', 'org.gtk.Application.CommandLine', '/io/velkor/handover', `[${bytes}]`, '{}'],
  { env });
  return Number(/^\((-?\d+),\)$/.exec(stdout.trim())[1]);
}

async function submit(host, input) {
  await host.eval(`const field = document.querySelector('.viewer-search input');
    field.value = ''; field.focus();`);
  await host.type('.viewer-search input', input);
  await host.click({ css: '.viewer-search button', text: 'View' });
}

describe('a token saved for one provider', () => {
  let saved;
  let other;
  let desktop;
  let host;

  desktopForSuite(async (started) => {
    ({ stack: saved, other, desktop, host } = started);
    await host.click('.viewer-toolbar button[title="Settings"]');
    await host.type('.viewer-settings-field input[type="password"]', 'tok-bound');
    await host.click({ css: '.viewer-settings-actions button', text: 'Save' });
    await until(async () => (await desktop.secret(secretName)) === 'tok-bound', { what: 'the saved token' });
    await host.click('button[title="Close settings"]');
  }, { otherApi: {} });

  test('is kept with its provider\'s origin and sent to it', async () => {
    const items = await desktop.secretItems(secretName);
    assert.equal(items.length, 1);
    assert.deepEqual([items[0].secret, items[0].attributes.origin], ['tok-bound', saved.apiBase]);
    await submit(host, inscription);
    await until(async () => (await resolvedBy(saved, inscription)).length === 1, { what: 'the resolve' });
    assert.equal((await resolvedBy(saved, inscription))[0].authorization, 'Bearer tok-bound');
  });

  test('a hand-over naming another API asks first, and that API never sees the token', async () => {
    await handOver(desktop.env, ['--api-base-url', other.apiBase, '6412379']);
    await host.waitFor('return !!document.querySelector(".viewer-api-switch")', { timeoutMs: 20000 });
    assert.equal(await host.eval('return document.querySelector(".viewer-api-switch-question").textContent'),
      `Use the API at ${other.apiBase} until the window closes?`);
    assert.deepEqual(await other.requests(), [], 'nothing is sent there before the answer');

    await host.click({ css: '.viewer-api-switch button', text: 'Use it' });
    await until(async () => (await resolvedBy(other, '6412379')).length === 1, { what: 'the handed-over input' });
    await host.click('.viewer-toolbar button[title="Reload"]');
    await until(async () => (await resolvedBy(other, '6412379')).length === 2, { what: 'the reload' });
    const sent = await authorizations(other);
    assert.ok(sent.length >= 2);
    assert.deepEqual(sent.filter((value) => value !== null), [], 'no request to it carried an Authorization header');
  });

  test('settings keep the saved provider, and Save stores it, not the handed-over one', async () => {
    await host.click('.viewer-toolbar button[title="Settings"]');
    assert.deepEqual(await host.eval(`return [document.querySelector('.viewer-settings select').value,
      document.querySelector('.viewer-settings input[type="url"]').value]`), ['custom', saved.apiBase]);
    await host.click({ css: '.viewer-settings-actions button', text: 'Save' });
    await host.click('button[title="Close settings"]');
    assert.equal(await host.eval('return localStorage.getItem("velkor:viewer-api-base-url")'), saved.apiBase);
    // Save reloads what is shown, through the saved provider again, with its token.
    await until(async () => (await resolvedBy(saved, '6412379')).length > 0, { what: 'the reload' });
    assert.deepEqual((await resolvedBy(saved, '6412379')).map((request) => request.authorization),
      ['Bearer tok-bound']);
  });

  test('"Keep current" sends nothing to the other API and shows the input with the current one', async () => {
    await other.clearRequests();
    await saved.clearRequests();
    await handOver(desktop.env, ['--api-base-url', other.apiBase, '6412380']);
    await host.waitFor('return !!document.querySelector(".viewer-api-switch")', { timeoutMs: 20000 });
    await host.click({ css: '.viewer-api-switch button', text: 'Keep current' });
    await until(async () => (await resolvedBy(saved, '6412380')).length === 1, { what: 'the input, resolved here' });
    assert.equal(await host.eval('return !!document.querySelector(".viewer-api-switch")'), false);
    assert.deepEqual(await other.requests(), []);
  });

  test('a hand-over whose URL holds a right-to-left override is named by its origin, isolated, or refused', async () => {
    await other.clearRequests();
    const override = '\u202e';
    // In the path: the question names the origin alone, apart from its own words.
    const reversed = `${other.apiBase}/${override}gro.detsurt.ipa//:sptth\u202c`;
    assert.equal(await handOver(desktop.env, ['--api-base-url', reversed, '6412381']), 0);
    await host.waitFor('return !!document.querySelector(".viewer-api-switch")', { timeoutMs: 20000 });
    assert.deepEqual(await host.eval(`const question = document.querySelector(".viewer-api-switch-question");
      return [question.textContent, [...question.querySelectorAll("bdi")].map((isolate) => isolate.textContent)];`),
    [`Use the API at ${other.apiBase} until the window closes?`, [other.apiBase]]);
    await host.click({ css: '.viewer-api-switch button', text: 'Keep current' });
    await until(async () => (await resolvedBy(saved, '6412381')).length === 1, { what: 'the input, resolved here' });

    // In the host: refused as the program refuses it at start, and the window is not asked.
    const hidden = `http://evil.example${override}gro.detsurt.ipa/`;
    assert.equal(await handOver(desktop.env, ['--api-base-url', hidden, '6412382']), 2);
    // Hand-overs are taken in order: once the next one is viewed, the refused one would have been too.
    assert.equal(await handOver(desktop.env, ['6412383']), 0);
    await until(async () => (await resolvedBy(saved, '6412383')).length === 1, { what: 'the next hand-over' });
    assert.deepEqual(await resolvedBy(saved, '6412382'), []);
    assert.equal(await host.eval('return !!document.querySelector(".viewer-api-switch")'), false);
    assert.deepEqual(await other.requests(), []);
  });
});

describe('a token kept by an earlier version, without a provider', () => {
  let saved;
  let other;
  let desktop;
  let host;

  desktopForSuite((started) => ({ stack: saved, other, desktop } = started), { otherApi: {}, launch: false });

  test('is bound to the saved provider when first read, never to one named on the command line', async () => {
    host = await desktop.launchHost();
    await host.useApi(saved.apiBase);
    assert.equal(await host.close(), 0);
    await desktop.storeSecret({ 'xdg:schema': schema, name: secretName }, 'tok-legacy');
    assert.equal((await desktop.secretItems(secretName))[0].attributes.origin, undefined);
    // Bound when the window starts (the dialog's field reads it), even with another API given for the run.
    host = await desktop.launchHost({ args: ['--api-base-url', other.apiBase, inscription] });
    await until(async () => (await resolvedBy(other, inscription)).length === 1, { what: 'the resolve' });
    assert.equal((await resolvedBy(other, inscription))[0].authorization, undefined);
    await until(async () => (await desktop.secretItems(secretName))[0]?.attributes.origin === saved.apiBase,
      { what: 'the binding written back' });
    const items = await desktop.secretItems(secretName);
    assert.deepEqual(items.map((item) => item.secret), ['tok-legacy']);
    await host.click('.viewer-toolbar button[title="Settings"]');
    assert.equal(await host.eval('return document.querySelector(".viewer-settings-field input[type=password]").value'),
      'tok-legacy');
  });
});

// The machine's own address on its network, where a provider is another machine as far as the rule goes.
const networkAddress = Object.values(networkInterfaces()).flat()
  .find((address) => address.family === 'IPv4' && !address.internal)?.address;

describe('over plain http', { skip: !networkAddress && 'this machine has no address besides loopback' }, () => {
  let remote;
  let desktop;
  let host;

  desktopForSuite((started) => ({ stack: remote, desktop, host } = started),
    { api: { extraArgs: ['--host', networkAddress] }, useApi: false });

  test('Test Connection and Save warn under the field, and the token goes nowhere but this machine', async () => {
    const warning = 'The token is not sent over http:// to other machines.';
    const shownWarning = () => host.eval(`const shown = document.querySelector('.viewer-settings-warning');
      return shown && shown.previousElementSibling.querySelector('input[type="url"]') ? shown.textContent : null;`);
    await host.click('.viewer-toolbar button[title="Settings"]');
    await host.eval(`const select = document.querySelector('.viewer-settings select');
      select.value = 'custom'; select.dispatchEvent(new Event('change', { bubbles: true }));`);
    await host.eval('document.querySelector(\'.viewer-settings input[type="url"]\').value = ""');
    await host.type('.viewer-settings input[type="url"]', remote.apiBase);
    await host.type('.viewer-settings-field input[type="password"]', 'tok-plain');
    assert.equal(await shownWarning(), null);

    await host.click({ css: '.viewer-settings-actions button', text: 'Test Connection' });
    await host.waitFor('return !!document.querySelector(".viewer-api-status:not(.is-testing)")', { timeoutMs: 20000 });
    assert.equal((await remote.requests()).filter((request) => request.path === '/api/viewer/resolve').length, 1,
      'a request without a token needs no preflight');
    assert.equal(await shownWarning(), warning);
    await host.click({ css: '.viewer-settings-actions button', text: 'Save' });
    assert.equal(await shownWarning(), warning);
    await until(async () => (await desktop.secret(secretName)) === 'tok-plain', { what: 'the saved token' });
    await host.click('button[title="Close settings"]');

    await submit(host, inscription);
    await until(async () => (await resolvedBy(remote, inscription)).length === 1, { what: 'the resolve' });
    const sent = await authorizations(remote);
    assert.ok(sent.length >= 2);
    assert.deepEqual(sent.filter((value) => value !== null), []);
  });
});
