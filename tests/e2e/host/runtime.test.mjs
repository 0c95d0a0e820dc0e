// The runtime objects in the real host window (GTK 3 + WebKitGTK), driven by real pointer and wheel input
// through WebDriver against the sample API: the slab's 3D turn with its hidden back faces, the suitcase lid and
// shelf, the album's cover, wheel and arrows. Screenshots of each go to build/e2e-artifacts.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';

import { artifactsDir } from '../paths.mjs';
import { until, viewerOnSampleApi } from './harness.mjs';

const outputs = {
  pair: 'ebbf281f9dde0759482751b1c343724221d242735819d4169aaf4a66803787b2:0',
  suitcase: '32642ea45d86d7826b2bc20f18fa1aa02bd451e9634f8affbfeba60a60c08ad7:0',
  album: '6c2b52cce26becd793db311f787f83261e71e1bd8644bcd346221bffced6ed8a:0',
};

let desktop;
let stack;
let host;

viewerOnSampleApi((started) => ({ stack, desktop, host } = started));

const style = (selector, property) =>
  host.eval('return document.querySelector(arguments[0]).style[arguments[1]]', selector, property);
const numbers = (selector) =>
  host.eval('return [...document.querySelectorAll(arguments[0])].map((n) => Number(n.dataset.structuralNumber))', selector);
const shot = (name) => host.screenshot(path.join(artifactsDir, `host-runtime-${name}.png`));
const waitFor = (script, ...args) =>
  until(() => host.eval(script, ...args), { timeoutMs: 15000, what: script });

async function show(utxo, selector) {
  // Emptied as a user empties it: the field hears of it.
  await host.eval(`const field = document.querySelector(".viewer-search input");
    field.value = "";
    field.dispatchEvent(new Event("input", { bubbles: true }));`);
  await host.type('.viewer-search input', utxo);
  await host.click('.viewer-primary-button');
  await waitFor('return !!document.querySelector(arguments[0])', selector);
}

test('the slab turns in 3D on a click and a drag, each face hiding its back', async () => {
  await show(outputs.pair, '.two-sided-slab');
  await waitFor('return !!document.querySelector(".slab-back .velkor-case-back")');
  const faces = await host.eval(`return [...document.querySelectorAll('.slab-face')].map((n) =>
    [getComputedStyle(n).webkitBackfaceVisibility, getComputedStyle(n).backfaceVisibility])`);
  assert.deepEqual(faces, [['hidden', 'hidden'], ['hidden', 'hidden']]);
  await shot('slab-front');

  await host.click('.slab-hit-area');
  assert.equal(await style('.slab-rotor', 'transform'), 'rotateY(180deg)');
  // WebKit turns the rotor half round over the transition: the matrix comes to mirror x and z.
  await waitFor(`const m = new DOMMatrix(getComputedStyle(document.querySelector('.slab-rotor')).transform);
    return Math.abs(m.m11 + 1) < 1e-6 && Math.abs(m.m33 + 1) < 1e-6`);
  await shot('slab-back');

  await host.drag('.slab-hit-area', { dx: 120 });
  assert.equal(await style('.slab-rotor', 'transform'), 'rotateY(360deg)');
  await host.drag('.slab-hit-area', { dx: -100, dy: 40 });
  assert.equal(await style('.slab-rotor', 'transform'), 'rotateY(360deg)');  // 280 snaps back to 360
  assert.notEqual(await style('.slab-rotor', 'transition'), 'none');
});

test('the suitcase lid drags open onto a shelf that scrolls', async () => {
  await show(outputs.suitcase, '.suitcase-runtime');
  assert.equal((await numbers('.suitcase-slot')).length, 24);
  assert.equal(await style('.suitcase-lid', 'transform'), 'rotateX(-180deg)');
  await waitFor('const img = document.querySelector(".suitcase-canvas > img"); return img.complete && img.naturalWidth > 0');
  await shot('suitcase-closed');

  await host.drag('.suitcase-overlay', { dy: -160 });
  assert.equal(await style('.suitcase-lid', 'transform'), 'rotateX(0deg)');
  assert.deepEqual(await numbers('.suitcase-card'), [1, 2, 3, 4, 5, 6]);
  await shot('suitcase-open');

  await host.click('button[aria-label="Next suitcase case"]');
  await waitFor('return Math.abs(document.querySelector(".suitcase-shelf").scrollLeft - 736) < 1');
  await host.wheel('.suitcase-shelf', { deltaX: 30000 });
  await waitFor('return document.querySelector(".suitcase-card:last-child")?.dataset.structuralNumber === "30"');
  assert.deepEqual(await numbers('.suitcase-card'), [25, 26, 27, 28, 29, 30]);
  await shot('suitcase-shelf-end');

  await host.drag('.suitcase-overlay', { dy: 160 });
  assert.equal(await style('.suitcase-lid', 'transform'), 'rotateX(-180deg)');
  assert.equal(await host.eval('return getComputedStyle(document.querySelector(".suitcase-shelf")).visibility'), 'hidden');
  assert.equal(await host.eval('return document.querySelectorAll(".suitcase-card").length'), 0);
});

test('the album opens on its cover and turns one page per wheel event', async (t) => {
  await show(outputs.album, '.album-runtime');
  await host.click('.album-cover');
  assert.equal(await style('.album-cover', 'transform'), 'rotateY(-108deg)');
  assert.deepEqual(await numbers('.album-page'), [1, 2]);
  const current = () => host.eval('return document.querySelector(".album-page[style*=\\"z-index: 140\\"]")?.dataset.structuralNumber');
  await waitFor('return getComputedStyle(document.querySelector(".album-cover")).transform !== "none"');
  await shot('album-open');

  // However WebKit splits a wheel gesture into events, each event is one step and none scrolls the page.
  await host.eval(`window.velkorWheelEvents = 0;
    document.addEventListener('wheel', () => { window.velkorWheelEvents += 1; }, { capture: true });`);
  const scrolled = () => host.eval('return [window.scrollY, document.scrollingElement.scrollTop, document.querySelector(".viewer-stage")?.scrollTop ?? 0]');
  const before = await scrolled();
  await host.wheel('.album-runtime', { deltaY: 120 });
  await waitFor('return window.velkorWheelEvents > 0');
  const steps = await host.eval('return window.velkorWheelEvents');
  t.diagnostic(`one wheel action arrived as ${steps} wheel event(s)`);
  await waitFor('return document.querySelector(".album-page[style*=\\"z-index: 140\\"]")?.dataset.structuralNumber === arguments[0]',
    String(Math.min(8, 1 + steps)));
  assert.deepEqual(await scrolled(), before);

  const at = Number(await current());
  await host.click({ css: '.album-arrows button', text: '›' });
  assert.equal(Number(await current()), at + 1);
  await host.click({ css: '.album-arrows button', text: '‹' });
  assert.equal(Number(await current()), at);
  await waitFor(`const page = document.querySelector('.album-page[style*="z-index: 140"]');
    return new DOMMatrix(getComputedStyle(page).transform).isIdentity && !!page.querySelector('iframe')`);
  await shot('album-turned');
});
