// The runtime objects in Chromium with real pointer and wheel input, drawn through the UTXO view from the
// sample API: the two-sided slab turned and flipped, the suitcase lid dragged open and its shelf scrolled, the
// album opened and its pages turned by wheel and arrows. Screenshots go to build/e2e-artifacts.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { artifactsDir } from '../paths.mjs';
import { viewerOnSampleApi } from './harness.mjs';

const outputs = {
  pair: 'ebbf281f9dde0759482751b1c343724221d242735819d4169aaf4a66803787b2:0',
  suitcase: '32642ea45d86d7826b2bc20f18fa1aa02bd451e9634f8affbfeba60a60c08ad7:0',
  album: '6c2b52cce26becd793db311f787f83261e71e1bd8644bcd346221bffced6ed8a:0',
};

let viewer;

viewerOnSampleApi((started) => ({ viewer } = started),
  { viewport: { width: 1200, height: 900 }, runtime: true });

const page = () => viewer.page;
const inlineStyle = (selector, name) => page().$eval(selector, (node, property) => node.style[property], name);
const numbers = (selector) =>
  page().$$eval(selector, (nodes) => nodes.map((node) => Number(node.dataset.structuralNumber)));
const shot = (name) => page().screenshot({ path: path.join(artifactsDir, `runtime-${name}.png`) });
// Waits out a 220 ms or 620 ms transition and one more frame.
const settle = (ms) => page().waitForTimeout(ms);

async function show(utxo, selector) {
  await viewer.submit(utxo);
  await page().waitForSelector(selector, { timeout: 20000 });
}

// The page coordinates of a point of an element, given as fractions of its box.
async function pointOf(selector, fx = 0.5, fy = 0.5) {
  const box = await (await page().$(selector)).boundingBox();
  return { x: box.x + box.width * fx, y: box.y + box.height * fy };
}

// A real mouse drag in steps, with a look at the inline transform before the release.
async function drag(selector, { from = [0.5, 0.5], dx = 0, dy = 0, steps = 10, watch }) {
  const start = await pointOf(selector, ...from);
  const mouse = page().mouse;
  await mouse.move(start.x, start.y);
  await mouse.down();
  for (let i = 1; i <= steps; i++) await mouse.move(start.x + (dx * i) / steps, start.y + (dy * i) / steps);
  const during = watch ? await watch() : undefined;
  await mouse.up();
  return during;
}

test('the slab flips on a click and snaps after a drag', async () => {
  await show(outputs.pair, '.two-sided-slab');
  const rotor = () => inlineStyle('.slab-rotor', 'transform');
  assert.equal(await rotor(), 'rotateY(0deg)');
  const faces = await page().$$eval('.slab-face', (nodes) =>
    nodes.map((node) => [getComputedStyle(node).backfaceVisibility, getComputedStyle(node).webkitBackfaceVisibility]));
  assert.deepEqual(faces, [['hidden', 'hidden'], ['hidden', 'hidden']]);
  await page().waitForSelector('.slab-back .velkor-case-back');

  const hit = await pointOf('.slab-hit-area');
  await page().mouse.click(hit.x, hit.y);
  assert.equal(await rotor(), 'rotateY(180deg)');
  // The browser really turns the rotor half round over its transition: the matrix comes to mirror x and z.
  await page().waitForFunction(() => {
    const m = new DOMMatrix(getComputedStyle(document.querySelector('.slab-rotor')).transform);
    return Math.abs(m.m11 + 1) < 1e-6 && Math.abs(m.m33 + 1) < 1e-6;
  }, null, { timeout: 5000 });
  await shot('slab-back');

  const during = await drag('.slab-hit-area', {
    dx: 100,
    watch: async () => [await rotor(), await inlineStyle('.slab-rotor', 'transition'), await inlineStyle('.slab-hit-area', 'cursor')],
  });
  assert.deepEqual(during, ['rotateY(260deg)', 'none', 'grabbing']);
  assert.equal(await rotor(), 'rotateY(180deg)');
  assert.equal(await inlineStyle('.slab-rotor', 'transition'), 'transform 220ms');  // ease is the default, left out when read back

  await drag('.slab-hit-area', { dx: 120 });
  assert.equal(await rotor(), 'rotateY(360deg)');
  await drag('.slab-hit-area', { dx: -150, dy: 60 });
  assert.equal(await rotor(), 'rotateY(180deg)');
  await drag('.slab-hit-area', { dx: 3, dy: 120 });  // vertical travel alone is still a click
  assert.equal(await rotor(), 'rotateY(360deg)');
  await settle(400);
  await shot('slab-front');
});

test('the suitcase lid drags open onto a shelf that scrolls', async () => {
  await show(outputs.suitcase, '.suitcase-runtime');
  assert.equal(await page().textContent('.runtime-badge'), 'Runtime · Suitcase');
  const slots = await numbers('.suitcase-slot');
  assert.equal(slots.length, 24);  // six rows of four columns; 25 to 30 live only on the shelf
  assert.ok(slots.every((n) => n >= 1 && n <= 24));
  const storage = await page().$eval('.suitcase-canvas > img', (img) => [img.src.includes('?raw=1'), img.complete && img.naturalWidth > 0]);
  assert.deepEqual(storage, [true, true]);
  assert.equal(await inlineStyle('.suitcase-lid', 'transform'), 'rotateX(-180deg)');
  await shot('suitcase-closed');

  // Up by 100 px turns the lid to -80 degrees: the shelf shows, still without cards.
  assert.equal(await page().isVisible('.suitcase-shelf'), false);
  const during = await drag('.suitcase-overlay', {
    from: [0.5, 0.92],
    dy: -100,
    watch: async () => [await inlineStyle('.suitcase-lid', 'transform'), await page().isVisible('.suitcase-shelf'),
      (await page().$$('.suitcase-card')).length],
  });
  assert.deepEqual(during, ['rotateX(-80deg)', true, 0]);
  assert.equal(await inlineStyle('.suitcase-lid', 'transform'), 'rotateX(0deg)');
  assert.deepEqual(await numbers('.suitcase-card'), [1, 2, 3, 4, 5, 6]);  // a window of six
  await shot('suitcase-open');

  // The next button scrolls smoothly by one card; the window follows the scroll.
  for (let i = 1; i <= 3; i++) {
    await page().click('button[aria-label="Next suitcase case"]');
    await page().waitForFunction((left) => Math.abs(document.querySelector('.suitcase-shelf').scrollLeft - left) < 1,
      736 * i, { timeout: 5000 });
  }
  await page().waitForFunction(() => document.querySelector('.suitcase-card')?.dataset.structuralNumber === '2');
  assert.deepEqual(await numbers('.suitcase-card'), [2, 3, 4, 5, 6, 7]);

  // A horizontal wheel over the shelf scrolls it to the end: cards 25 to 30, which have no storage slot.
  const shelf = await pointOf('.suitcase-shelf');
  await page().mouse.move(shelf.x, shelf.y);
  for (let i = 0; i < 12; i++) await page().mouse.wheel(4000, 0);
  await page().waitForFunction(() => document.querySelector('.suitcase-card:last-child')?.dataset.structuralNumber === '30',
    null, { timeout: 5000 });
  assert.deepEqual(await numbers('.suitcase-card'), [25, 26, 27, 28, 29, 30]);
  await page().waitForFunction(() => [...document.querySelectorAll('.suitcase-card')].every((c) => c.querySelector('iframe')),
    null, { timeout: 5000 }).catch(() => {});
  assert.equal(await page().$$eval('.suitcase-card', (cards) => cards.filter((c) => c.querySelector('iframe')).length), 6,
    'every card on the shelf draws its child view');
  await settle(300);
  await shot('suitcase-shelf-end');

  // Dragging down past the threshold hides the shelf; the release snaps the lid shut and the cards go.
  await drag('.suitcase-overlay', { from: [0.5, 0.92], dy: 150 });
  assert.equal(await inlineStyle('.suitcase-lid', 'transform'), 'rotateX(-180deg)');
  assert.equal(await page().isVisible('.suitcase-shelf'), false);
  assert.equal((await page().$$('.suitcase-card')).length, 0);
  assert.equal(await page().$('button[aria-label="Next suitcase case"]'), null);
});

test('the album opens on its cover and turns pages by wheel and arrows', async () => {
  await show(outputs.album, '.album-runtime');
  assert.equal(await page().textContent('.runtime-badge'), 'Runtime · Album');
  assert.equal(await page().$('.album-page'), null);
  await shot('album-closed');

  await page().click('.album-cover');
  assert.equal(await inlineStyle('.album-cover', 'transform'), 'rotateY(-108deg)');
  assert.equal(await inlineStyle('.album-cover', 'pointer-events'), 'none');
  assert.deepEqual(await numbers('.album-page'), [1, 2]);
  const roles = () => page().$$eval('.album-page', (pages) => pages.map((p) => `${p.dataset.structuralNumber}:${p.style.zIndex}`));
  assert.deepEqual(await roles(), ['1:140', '2:120']);
  await settle(700);
  await shot('album-open');

  // One wheel event is one step, and the page behind does not scroll.
  const scrollBefore = await page().evaluate(() => [window.scrollY, document.scrollingElement.scrollTop]);
  const album = await pointOf('.album-runtime', 0.5, 0.4);
  await page().mouse.move(album.x, album.y);
  await page().mouse.wheel(0, 120);
  await page().waitForFunction(() => document.querySelectorAll('.album-page').length === 3);
  assert.deepEqual(await roles(), ['1:150', '2:140', '3:120']);
  await page().mouse.wheel(0, 120);
  await page().waitForFunction(() => document.querySelector('.album-page[style*="z-index: 140"]')?.dataset.structuralNumber === '3');
  assert.deepEqual(await page().evaluate(() => [window.scrollY, document.scrollingElement.scrollTop]), scrollBefore);

  // Clicked while page 2 is still swinging over the arrow bar: the click reaches the arrow.
  await page().click('.album-arrows button:last-child');
  assert.deepEqual(await roles(), ['3:150', '4:140', '5:120']);
  await page().click('.album-arrows button:first-child');
  assert.deepEqual(await roles(), ['2:150', '3:140', '4:120']);
  const turned = await page().$eval('.album-page', (p) => p.style.transform);
  assert.equal(turned, 'translate3d(-12px, -7px, 3px) rotateY(-108deg)');
  await settle(700);
  await shot('album-turned');

  // Back past the first page, and the album closes.
  for (let i = 0; i < 3; i++) {
    await page().mouse.wheel(0, -120);
    await settle(50);
  }
  await page().waitForFunction(() => !document.querySelector('.album-page'));
  assert.equal(await inlineStyle('.album-cover', 'transform'), 'rotateY(0deg)');
  assert.equal(await page().$('.album-arrows'), null);
});
