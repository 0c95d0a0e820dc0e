// The command line: the options that only print are answered by the starting process; INPUT is submitted at
// start against the provider --api-base-url names for this run only; and there is one window per session, to
// which a second start hands its command line before it ends.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { hostBinary } from '../paths.mjs';
import { desktopForSuite, until } from './harness.mjs';

const inscription = '2ed118db6eaef7e4a1b93a98bbf566919865d4a19245244ca25df2591fe8a06ai0';
const usage = /^Usage: velkor-utxo-viewer \[--api-base-url URL\] \[INPUT\]$/m;
const refusedUrl = /^Base URL must start with http:\/\/ or https:\/\/\.\n$/;

let stack;
let desktop;
let host;

desktopForSuite((started) => ({ stack, desktop } = started), { desktop: { keyring: false }, launch: false });

const searchText = () => host.eval('return document.querySelector(".viewer-search input").value');
const resolved = async (input) => (await stack.requests())
  .some((request) => request.path === '/api/viewer/resolve' && request.target.endsWith(`?input=${encodeURIComponent(input)}`));

test('--help and --version print on standard output and exit 0, even without a display', async () => {
  const version = /^velkor-utxo-viewer 1\.0\.3\n$/;
  // The test build also takes what WebKit's WebDriver passes to a browser it starts.
  const cases = [[hostBinary(''), ['--help'], usage], [hostBinary(''), ['--version'], version],
    [hostBinary(), ['--automation', '--version'], version]];
  for (const [binary, args, printed] of cases) {
    const run = await desktop.runHost(binary, { args, display: false });
    assert.equal(run.code, 0, args.join(' '));
    assert.match(run.stdout, printed);
    assert.equal(run.stderr, '');
  }
});

test('usage errors and refused base URLs print on standard error and exit 2', async () => {
  const cases = [
    [['--bogus'], usage],
    [['--automation'], usage],
    [['abc:0', 'def:1'], usage],
    [['--api-base-url'], usage],
    [['--api-base-url', 'ftp://127.0.0.1/'], refusedUrl],
    [['--api-base-url', 'velkor://app/'], refusedUrl],
    [['--api-base-url=127.0.0.1:8787', 'abc:0'], refusedUrl],
  ];
  for (const [args, printed] of cases) {
    const run = await desktop.runHost(hostBinary(''), { args });
    assert.equal(run.code, 2, args.join(' '));
    assert.match(run.stderr, printed, args.join(' '));
    assert.equal(run.stdout, '');
  }
});

test('INPUT is submitted at start, against the --api-base-url provider, which is used but not stored', async () => {
  host = await desktop.launchHost({ args: ['--api-base-url', stack.apiBase, inscription] });
  await until(() => resolved(inscription), { what: 'the resolve request of INPUT', timeoutMs: 20000 });
  assert.equal(await searchText(), inscription);
  await host.waitFor('return !!document.querySelector(".desktop-viewer-frame iframe")', { timeoutMs: 20000 });
  // The input joins the recent ones; no provider setting is stored.
  assert.deepEqual(await host.eval('return Object.keys(localStorage).filter((key) => key.startsWith("velkor:"))'),
    ['velkor:recent-inputs']);

  // Settings name it, but keep the saved provider in their fields: a Save does not store it.
  await host.click('.viewer-toolbar button[title="Settings"]');
  assert.deepEqual(await host.eval(`return [document.querySelector('.viewer-settings select').value,
    document.querySelector('.viewer-settings-note').textContent]`),
  ['velkor', `This window uses the API at ${stack.apiBase} until it closes; Save stores the values above.`]);
  await host.click('button[title="Close settings"]');
});

test('a second start hands its INPUT to the open window, which comes to the front, and exits 0', async () => {
  await host.eval('document.querySelector(\'.viewer-toolbar button[title="Minimize"]\').click()');
  await until(async () => (await host.windowState()).includes('HIDDEN'), { what: 'the minimised window' });

  const second = await desktop.runHost(hostBinary(''), { args: ['6412379'] });
  assert.deepEqual([second.code, second.output], [0, '']);
  await until(() => resolved('6412379'), { what: 'the second input resolved by the open window' });
  assert.equal(await searchText(), '6412379');
  await until(async () => !(await host.windowState()).includes('HIDDEN') && (await host.active()),
    { what: 'the window in front' });
  assert.equal(await host.close(), 0);
});
