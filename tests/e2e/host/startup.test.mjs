// Start-up: a configuration that cannot be built ends the process with status 101; a shell that cannot run
// stops with a fatal message; the shipped host cannot be driven from outside.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { hostBinary, startDesktop } from './harness.mjs';

let desktop;

before(async () => {
  desktop = await startDesktop({ keyring: false });
});

after(async () => {
  await desktop?.stop();
});

test('a configuration that cannot be built exits with status 101 and says why', async () => {
  // A test build whose asset store lacks the document.
  const { code, output } = await desktop.runHost(hostBinary('no-document'));
  assert.equal(code, 101);
  assert.match(output, /^velkor-utxo-viewer: cannot build the configuration: the asset store holds no index\.html$/m);
});

test('the shipped host without a display stops with a fatal message', async () => {
  const { code, output } = await desktop.runHost(hostBinary(''), { display: false });
  assert.equal(code, 1);
  assert.match(output, /^velkor-utxo-viewer: fatal: cannot open the display$/m);
});

test('the shipped host cannot be driven by WebDriver', async () => {
  await assert.rejects(desktop.launchHost({ binary: hostBinary(''), sessionTimeoutMs: 8000 }),
    /timed out waiting for a WebDriver session/);
});
