// The window comes back as the user left it: its size and position (openbox keeps positions), and its
// maximised state, kept in the user's config folder; a file it cannot read gives the first run's 800 × 600.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readFile, rm, symlink, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import { promisify } from 'node:util';

import { desktopForSuite, until } from './harness.mjs';

let desktop;
let host;
let stateFile;

desktopForSuite((started) => {
  ({ desktop } = started);
  stateFile = path.join(desktop.env.XDG_CONFIG_HOME, 'io.velkor.utxoviewer/window-state.json');
}, { api: false, desktop: { keyring: false }, launch: false });

const sameJson = (a, b) => JSON.stringify(a) === JSON.stringify(b);
const waitForState = (expected) =>
  until(async () => sameJson(await host.windowState(), expected), { what: `window state ${expected}` });

test('its size and position come back after a restart', async () => {
  host = await desktop.launchHost();
  assert.deepEqual(await host.geometry(), { width: 800, height: 600 });
  await host.resizeTo(900, 650);
  await host.moveTo(120, 90);
  await until(async () => sameJson(await host.geometry(), { width: 900, height: 650 }), { what: 'the new size' });
  const place = await host.position();
  assert.equal(await host.close(), 0);
  assert.equal(JSON.parse(await readFile(stateFile, 'utf8')).width, 900);

  host = await desktop.launchHost();
  assert.deepEqual(await host.geometry(), { width: 900, height: 650 });
  assert.deepEqual(await host.position(), place);
});

test('a maximised window comes back maximised, and restores to the size it had', async () => {
  await host.request('maximize', { window: 'main' });
  await waitForState(['MAXIMIZED_VERT', 'MAXIMIZED_HORZ']);
  assert.equal(await host.close(), 0);

  host = await desktop.launchHost();
  await waitForState(['MAXIMIZED_VERT', 'MAXIMIZED_HORZ']);
  assert.equal((await host.request('isMaximized', { window: 'main' })).result, true);
  await host.request('unmaximize', { window: 'main' });
  await waitForState([]);
  await until(async () => sameJson(await host.geometry(), { width: 900, height: 650 }), { what: 'the kept size' });
  assert.equal(await host.close(), 0);
});

test('a malformed file gives the first run\'s size', async () => {
  await writeFile(stateFile, '{"width": 900, "height": "tall"');
  host = await desktop.launchHost();
  assert.deepEqual(await host.geometry(), { width: 800, height: 600 });
  assert.deepEqual(await host.windowState(), []);
  assert.equal(await host.close(), 0);
});

// Whatever sits where the file belongs must not hold up the start: the window still comes, at the first run's size.
test('a FIFO, a link to an endless device or an oversized file in its place gives the first run\'s size', async () => {
  const places = {
    'a FIFO': () => promisify(execFile)('mkfifo', [stateFile]),
    'a link to /dev/zero': () => symlink('/dev/zero', stateFile),
    'a link to a good file': async () => {
      await writeFile(`${stateFile}.elsewhere`, '{"width": 900, "height": 650, "maximized": false}');
      await symlink(`${stateFile}.elsewhere`, stateFile);
    },
    'an oversized file': () => writeFile(stateFile, `{"width": 900, "height": 650, "maximized": false${' '.repeat(5000)}}`),
  };
  for (const [what, make] of Object.entries(places)) {
    await rm(stateFile, { force: true });
    await make();
    host = await desktop.launchHost();
    assert.deepEqual(await host.geometry(), { width: 800, height: 600 }, what);
    assert.equal(await host.close(), 0, what);
    // The window keeps its state in a regular file of its own again.
    assert.equal(JSON.parse(await readFile(stateFile, 'utf8')).width, 800, what);
  }
});
