// Pictures of the stage: the toolbar saves the drawn stage exactly as the screen shows it (a two-sided slab
// turned in 3D, its inscription frames included) as a PNG through GTK's own file chooser, driven here as a
// user drives it, offered under the input's name in the user's Pictures folder; a copy puts the same picture on
// the clipboard.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { copyFile, mkdir, stat, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import { promisify } from 'node:util';

import { artifactsDir } from '../paths.mjs';
import { delay, desktopForSuite, until } from './harness.mjs';

const run = promisify(execFile);
const pair = 'ebbf281f9dde0759482751b1c343724221d242735819d4169aaf4a66803787b2:0';

let stack;
let desktop;
let host;
let pictures;

desktopForSuite(async (started) => {
  ({ stack, desktop } = started);
  pictures = path.join(desktop.home, 'Pictures');
  await mkdir(pictures);
  await writeFile(path.join(desktop.env.XDG_CONFIG_HOME, 'user-dirs.dirs'), 'XDG_PICTURES_DIR="$HOME/Pictures"\n');
  host = await desktop.launchHost({ args: ['--api-base-url', stack.apiBase, pair] });
  // The slab's frames have come from the API origin and had time to paint.
  await host.waitFor('return !!document.querySelector(".slab-back .velkor-case-back")', { timeoutMs: 20000 });
  await until(async () => (await stack.requests()).some((request) => request.target.includes('viewer=1&embed=1')),
    { what: 'the inscription frames', timeoutMs: 20000 });
  await delay(1000);
}, { desktop: { keyring: false }, launch: false });

// The drawn stage in device pixels, as the host cuts it: the controller's drawing within the stage's box.
const expectedSize = () => host.eval(`
  const stage = document.querySelector('.viewer-stage');
  const box = stage.getBoundingClientRect();
  const drawn = document.querySelector('.desktop-viewer-frame').firstElementChild.getBoundingClientRect();
  const left = Math.max(drawn.left, box.left, 0);
  const top = Math.max(drawn.top, box.top, 0);
  const right = Math.min(drawn.right, box.left + stage.clientWidth, innerWidth);
  const bottom = Math.min(drawn.bottom, box.top + stage.clientHeight, innerHeight);
  const px = (css) => Math.round(css * devicePixelRatio);
  return { width: px(right) - px(left), height: px(bottom) - px(top), x: px(left), y: px(top),
    area: { left, top, right, bottom } };`);

// Width, height and number of distinct colours of a PNG (a file, or bytes on standard input).
async function pictureFacts(file, bytes) {
  const child = run('identify', ['-format', '%m %w %h %k', file]);
  if (bytes) child.child.stdin.end(bytes);
  const [format, width, height, colours] = (await child).stdout.trim().split(' ');
  return { format, width: Number(width), height: Number(height), colours: Number(colours) };
}

const saved = (file) => until(() => stat(file).then((info) => info.size > 0), { what: `a picture at ${file}` });

// The stage's rectangle of a screenshot, as a picture of its own.
async function stageOf(screen, { x, y, width, height }) {
  const cropped = `${screen}.stage.png`;
  await run('convert', [screen, '-crop', `${width}x${height}+${x}+${y}`, '+repage', cropped]);
  return cropped;
}

// Pixels that differ between two pictures of one size, beyond a shade of rounding.
async function differingPixels(a, b) {
  const compared = await run('compare', ['-metric', 'AE', '-fuzz', '3%', a, b, 'null:']).catch((error) => error);
  return Number(compared.stderr.trim());
}

// A screenshot taken once the stage has stopped changing (a frame still loading or painting would differ).
async function settledScreenshot(folder, stage) {
  const [earlier, later] = [path.join(folder, 'screen-a.png'), path.join(folder, 'screen-b.png')];
  await host.screenshot(earlier);
  await until(async () => {
    await delay(500);
    await host.screenshot(later);
    const settled = (await differingPixels(await stageOf(earlier, stage), await stageOf(later, stage))) === 0;
    await copyFile(later, earlier);
    return settled;
  }, { what: 'the stage to settle', timeoutMs: 20000 });
  return earlier;
}

test('the toolbar saves the stage as a PNG where the user picks, exactly as the screen shows it', async () => {
  const stage = await expectedSize();
  assert.ok(stage.width > 100 && stage.height > 100, `a stage of ${stage.width} x ${stage.height}`);
  const folder = path.join(desktop.dir, 'chosen');
  await mkdir(folder);
  const file = path.join(folder, 'stage.png');
  const screen = await settledScreenshot(desktop.dir, stage);

  await host.click('.viewer-toolbar button[title="Save picture"]');
  await desktop.answerFileChooser({ typed: file });
  await saved(file);
  // Kept with the suites' artifacts, to be looked at.
  await mkdir(artifactsDir, { recursive: true });
  await copyFile(file, path.join(artifactsDir, 'host-picture-saved.png'));
  await copyFile(screen, path.join(artifactsDir, 'host-picture-screen.png'));

  const picture = await pictureFacts(file);
  assert.deepEqual([picture.format, picture.width, picture.height], ['PNG', stage.width, stage.height]);
  assert.ok(picture.colours > 1, 'the picture is not all one colour');
  assert.equal(await differingPixels(file, await stageOf(screen, stage)), 0);
});

test('the dialog offers the input as the name, in the Pictures folder; cancelling it is no failure', async () => {
  await host.click('.viewer-toolbar button[title="Save picture"]');
  await desktop.answerFileChooser();
  await saved(path.join(pictures, `${pair.replace(':', '-')}.png`));

  const { area } = await expectedSize();
  const answer = host.request('saveStagePicture', { window: 'main', x: area.left, y: area.top,
    width: area.right - area.left, height: area.bottom - area.top, name: 'unused' });
  await desktop.answerFileChooser({ key: 'Escape' });
  assert.deepEqual(await answer, { ok: true, result: null });
});

test('a copy puts the same picture on the clipboard as an image', async () => {
  const { width, height, area } = await expectedSize();
  const answer = await host.request('copyStagePicture', { window: 'main', x: area.left, y: area.top,
    width: area.right - area.left, height: area.bottom - area.top });
  assert.deepEqual(answer, { ok: true, result: null });
  const bytes = await desktop.clipboard('image/png');
  assert.ok(bytes, 'the clipboard offers image/png');
  const picture = await pictureFacts('png:-', bytes);
  assert.deepEqual([picture.format, picture.width, picture.height], ['PNG', width, height]);
  assert.ok(picture.colours > 1);
});
