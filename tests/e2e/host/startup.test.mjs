// Start-up: a configuration that cannot be built ends the process with status 101; a shell that cannot run
// stops with a fatal message; the shipped host cannot be driven from outside; web content is painted on the
// CPU where WebKit would otherwise paint on a software rasterizer.
import assert from 'node:assert/strict';
import { access, constants, readdir, readFile } from 'node:fs/promises';
import { test } from 'node:test';

import { hostBinary } from '../paths.mjs';
import { desktopForSuite } from './harness.mjs';
import { namedDescendants } from './process-memory.mjs';

let desktop;

desktopForSuite((started) => ({ desktop } = started), { api: false, desktop: { keyring: false }, launch: false });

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

// The value of `name` in the environment of the host's web process.
async function webProcessVariable(host, name) {
  for (const { pid, name: processName } of await namedDescendants(host.process.pid)) {
    if (!processName.startsWith('WebKitWebProc')) continue;
    const environ = (await readFile(`/proc/${pid}/environ`, 'latin1')).split('\0');
    return environ.find((entry) => entry.startsWith(`${name}=`))?.slice(name.length + 1) ?? null;
  }
  throw new Error('the host has no web process');
}

async function usableRenderNode() {
  const names = await readdir('/dev/dri').catch(() => []);
  for (const name of names.filter((entry) => entry.startsWith('renderD'))) {
    if (await access(`/dev/dri/${name}`, constants.R_OK | constants.W_OK).then(() => true, () => false)) return true;
  }
  return false;
}

test('web content is painted on the CPU without a usable GPU render node, and a choice made outside stands', async () => {
  const variable = 'WEBKIT_SKIA_ENABLE_CPU_RENDERING';
  const plain = await desktop.launchHost();
  try {
    assert.equal(await webProcessVariable(plain, variable), (await usableRenderNode()) ? null : '1');
  } finally {
    await plain.close();
  }
  const chosen = await desktop.launchHost({ extraEnv: { [variable]: '0' } });
  try {
    assert.equal(await webProcessVariable(chosen, variable), '0');
  } finally {
    await chosen.close();
  }
});
