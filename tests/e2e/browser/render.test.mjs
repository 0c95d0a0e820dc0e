// The renderers in Chromium against the sample API: compositions draw their
// slots and label where their specs put them, every item-list form fills the
// slots it names, case layouts print their surface from the base document
// (relative and rooted layers load from the API), a hostile base document
// runs and loads nothing, a case back shows its coloured panel, and the
// default grid keeps its cells registered on the picture.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { viewerOnSampleApi } from './harness.mjs';

const C = '4f3e4d9cbb260edd48166fa9e7bf94cad9570f0c05b8b95e43ff56407826e374';
const FORMS = '70f8ac322656f3d1fc5ad88f06683f9f0522e756fd35390e65b7e5f0624aa9e9';
const WRAPPED = '507496c188c90959c9a95bd4d730dea1d5fb179eefceb2b51ddcc15073eb0dc0i0';
const CASE = 'd53256a4b559fcff4850cbd23b876dd753cef8f8fe427da3de675b4be584ce9di0';
const HOSTILE = '3270835f86fcac19794761f51b79056f2139a43ec0db913a237a79a2a140d76fi0';
const LARGE = 'f96f2f39ef00118d01fd9e717c2b4e08152f93f6e2eefcaa6c7f49b0347c6ed2i0';
const CASE_BACK_OUTPUT = '5e8ca420348f120a4cecb32342f4e255835a77b274c8c82e12b6bb2c25969d1b:0';
const GRID_OUTPUT = 'd5f8763ab17bf37e60f37c27df5804d2536af7d67e06e985cdafcfa1cd10ebea:0';
const item = (n) => `${C}i${n}`;

let stack;
let viewer;
const pageRequests = [];

viewerOnSampleApi((started) => {
  ({ stack, viewer } = started);
  viewer.page.on('request', (request) => pageRequests.push(request.url()));
});

// Rectangles relative to the composition's square, with each frame's title.
const slotRects = async () => {
  await viewer.framesIn();
  return viewer.page.$eval('.velkor-composition', (square) => {
    const origin = square.getBoundingClientRect();
    return {
      size: origin.width,
      slots: [...square.querySelectorAll('.velkor-composition-slot')].map((cell) => {
        const r = cell.getBoundingClientRect();
        return { title: cell.querySelector('iframe').title, left: r.left - origin.left, top: r.top - origin.top,
          width: r.width, height: r.height };
      }),
    };
  });
};

const show = async (input, selector) => {
  await viewer.submit(input);
  await viewer.page.waitForSelector(selector, { timeout: 10000 });
};

// Whole pixels from layout units, halves rounded up.
const px = (units, layout, size) => Math.floor((units / layout) * size + 0.5);

test('a composition draws its slots and its label where the content spec puts them', async () => {
  await show(item(0), '.velkor-composition-slot');
  await viewer.page.waitForSelector('.velkor-trait-label', { timeout: 10000 });
  const { size, slots } = await slotRects();
  assert.ok(size > 100);
  const expected = [
    { title: item(2), x: 80, y: 80, w: 600, h: 600 },
    { title: item(3), x: 724, y: 80, w: 600, h: 600 },
    { title: item(1), x: 1368, y: 80, w: 600, h: 600 },
  ];
  assert.equal(slots.length, expected.length, 'slot 4 has no item and stays empty');
  slots.forEach((slot, i) => {
    const e = expected[i];
    assert.equal(slot.title, e.title);
    assert.equal(slot.left, px(e.x, 2048, size));
    assert.equal(slot.top, px(e.y, 2048, size));
    assert.equal(slot.width, px(e.w, 2048, size));
    assert.equal(slot.height, px(e.h, 2048, size));
  });

  const label = await viewer.page.$eval('.velkor-trait-label', (node) => {
    const square = node.closest('.velkor-composition').getBoundingClientRect();
    const r = node.getBoundingClientRect();
    return { left: (r.left - square.left) / square.width, top: (r.top - square.top) / square.height,
      text: node.innerText, template: node.dataset.template, state: node.dataset.traitState,
      zIndex: getComputedStyle(node).zIndex };
  });
  // Inner area of {80, 1724, 1888, 244} with the case label template: x 370.08, y 1728.64.
  assert.ok(Math.abs(label.left - 370.08 / 2048) < 0.002, `label left ${label.left}`);
  assert.ok(Math.abs(label.top - 1728.64 / 2048) < 0.002, `label top ${label.top}`);
  assert.equal(label.template, 'velkor-case-label-v1');
  assert.equal(label.state, 'Mint');
  assert.equal(label.zIndex, '30');
  for (const text of ['Velkor Renderers', '#80000001', `ID: ${item(1)}`, '88', '3 / 1200', 'Mint']) {
    assert.ok(label.text.includes(text), `label shows ${text}`);
  }

  // The root lies behind the slots, scripts-only, and the slot frames load their documents.
  const root = await viewer.page.$eval('.velkor-composition-root', (node) => ({
    title: node.title, sandbox: node.getAttribute('sandbox'), zIndex: getComputedStyle(node).zIndex }));
  assert.deepEqual(root, { title: item(0), sandbox: 'allow-scripts', zIndex: '1' });
  const frameOf = () => viewer.page.frames().find((f) => f.url().includes(`${item(2)}?viewer=1&embed=1`));
  for (let waited = 0; !frameOf() && waited < 10000; waited += 100) await viewer.page.waitForTimeout(100);
  assert.ok(frameOf(), 'the slot frame loaded from the API origin');
  await frameOf().waitForSelector('svg');
});

test('every item-list form fills the slots it names', async () => {
  const forms = [
    ['items as plain ids', [item(1), item(2), item(3)]],
    ['placements named by slot number', [item(2), item(3)]],
    ['itemPlacements by slot index', [item(1), item(1), item(2)]],
    ['itemIds ordered by offset', [item(1), item(2), item(3)]],
    ['items that are not a list', []],
    ['entries without usable ids', [item(2)]],
  ];
  for (const [n, [name, titles]] of forms.entries()) {
    await viewer.submit(`${FORMS}i${n + 1}`);
    await viewer.page.waitForSelector('.velkor-composition-root', { timeout: 10000 });
    await viewer.page.waitForFunction(
      (count) => document.querySelectorAll('.velkor-composition-slot').length === count, titles.length,
      { timeout: 10000 });
    const { slots } = await slotRects();
    assert.deepEqual(slots.map((s) => s.title), titles, name);
  }
  // Placements named by number go to slots 1 and 4 of the 2×2 layout.
  await viewer.submit(`${FORMS}i2`);
  await viewer.page.waitForFunction(() => document.querySelectorAll('.velkor-composition-slot').length === 2);
  const { size, slots } = await slotRects();
  assert.equal(slots[1].left, px(1068, 2048, size));
  assert.equal(slots[1].top, px(1068, 2048, size));
});

test('a spec one level down in its wrapper lays out in pixels', async () => {
  await show(WRAPPED, '.velkor-composition-slot');
  await viewer.page.waitForFunction(() => document.querySelectorAll('.velkor-composition-slot').length === 2);
  const { slots } = await slotRects();
  assert.deepEqual(slots[1], { title: item(3), left: 300, top: 100, width: 150, height: 250 });
  assert.equal(await viewer.page.$('.velkor-trait-label'), null, 'the label area is read at the top level only');
});

const surfaceOf = () =>
  viewer.page.$eval('.velkor-case-surface', (surface) => ({
    layers: [...surface.querySelectorAll('img.velkor-case-layer')].map((img) => ({
      src: img.getAttribute('src'), loaded: img.complete && img.naturalWidth > 0 })),
    footer: surface.querySelector('.velkor-case-footer')?.textContent,
    serial: surface.querySelector('.velkor-case-serial')?.textContent,
  }));
const waitForLayers = () =>
  viewer.page.waitForFunction(() => {
    const images = [...document.querySelectorAll('.velkor-case-surface img')];
    return images.length > 0 && images.every((img) => img.complete);
  }, null, { timeout: 15000 });

test('a case layout prints its surface with layers loaded from the API', async () => {
  await show(CASE, '.velkor-case-surface');
  await waitForLayers();
  const surface = await surfaceOf();
  assert.equal(surface.layers.length, 3, 'the empty layer is dropped');
  assert.equal(surface.layers[0].src, `${stack.apiBase}/api/inscription/24d38de68450ecd70585fbfe2fa843a8c1344ea7d0ef12e46adf1ae2ccd65308i0?raw=1`);
  assert.equal(surface.layers[1].src, `${stack.apiBase}/api/inscription/24d38de68450ecd70585fbfe2fa843a8c1344ea7d0ef12e46adf1ae2ccd65308i1?raw=1`);
  assert.ok(surface.layers[2].src.startsWith('data:image/svg+xml,'));
  assert.deepEqual(surface.layers.map((l) => l.loaded), [true, true, true]);
  assert.equal(surface.footer, 'VELKOR SAMPLE CASE');
  assert.equal(surface.serial, 'No. 0007');
  assert.equal(await viewer.page.$('.velkor-composition-root'), null, 'a case has no root frame');
  await viewer.page.waitForSelector('.velkor-trait-label', { timeout: 10000 });
});

test('a hostile case base document runs and loads nothing of its own', async () => {
  pageRequests.length = 0;
  await show(HOSTILE, '.velkor-case-surface');
  await waitForLayers();
  await viewer.page.mouse.move(400, 400);
  await viewer.page.waitForTimeout(500);
  assert.equal(await viewer.page.evaluate(() => window.__velkorHostile), undefined);
  assert.deepEqual(pageRequests.filter((url) => url.includes('hostile-beacon')), []);
  assert.deepEqual(viewer.errors, []);
  // The policy refuses what the markup carries: its handlers, checked as the inert copy is parsed, and the
  // javascript: layer, which the surface is handed as an image address.
  const refused = viewer.takeViolations();
  const expected = [
    'Executing inline event handler', 'script-src-attr refused inline',
    "Loading the image 'javascript:", 'img-src refused javascript',
  ];
  assert.ok(refused.includes('script-src-attr refused inline'), refused.join('\n'));
  assert.deepEqual(refused.filter((report) => !expected.some((start) => report.startsWith(start))), []);
  const surface = await surfaceOf();
  assert.equal(surface.layers.length, 2);
  assert.equal(surface.layers[0].loaded, true);
  assert.equal(surface.layers[1].src, "javascript:window.top.__velkorHostile = 'javascript layer'");
  assert.equal(surface.serial, 'H-666');
  assert.ok(surface.footer.includes('HOSTILE') && surface.footer.includes('FOOTER'));
  // The viewer still works afterwards.
  await show(item(0), '.velkor-composition-slot');
});

test('a 5 MB base document is read whole', async () => {
  await show(LARGE, '.velkor-case-surface');
  const surface = await surfaceOf();
  assert.equal(surface.layers.length, 3);
  assert.equal(surface.footer, 'LARGE CASE');
  assert.equal(surface.serial, 'L-5MB');
});

test('a case back shows its coloured panel under its surface', async () => {
  await show(CASE_BACK_OUTPUT, '.velkor-case-panel');
  const panel = await viewer.page.$eval('.velkor-case-panel', (node) => {
    const colourOf = (text) => {
      const span = [...node.querySelectorAll('span')].find((s) => s.textContent === text);
      return span && getComputedStyle(span).color;
    };
    const back = node.closest('.velkor-case-back');
    const surface = back.querySelector('.velkor-case-surface');
    return {
      text: node.textContent,
      background: getComputedStyle(node).backgroundColor,
      key: colourOf('"collection"'),
      string: colourOf('"Velkor Cases"'),
      number: colourOf('80000702'),
      literal: colourOf('null'),
      plain: getComputedStyle(node).color,
      surfaceOver: surface && Number(getComputedStyle(surface).zIndex) > 0,
      left: (node.getBoundingClientRect().left - back.getBoundingClientRect().left) / back.getBoundingClientRect().width,
    };
  });
  assert.equal(panel.background, 'rgb(0, 0, 0)');
  assert.equal(panel.key, 'rgb(126, 231, 135)');
  assert.equal(panel.string, 'rgb(240, 240, 240)');
  assert.equal(panel.number, 'rgb(121, 192, 255)');
  assert.equal(panel.literal, 'rgb(210, 168, 255)');
  assert.equal(panel.plain, 'rgb(216, 216, 216)');
  assert.ok(panel.surfaceOver);
  assert.ok(Math.abs(panel.left - 350 / 1726) < 0.002);
  for (const text of ['"onchain": {', '"Background: Blue"', '"Grade: 9.5"', '"Sealed: true"', '"Edition: "']) {
    assert.ok(panel.text.includes(text), `panel shows ${text}`);
  }
});

test('the default grid keeps its cells registered on its picture', async () => {
  await show(GRID_OUTPUT, '.velkor-grid-cell');
  await viewer.page.waitForFunction(() => document.querySelectorAll('.velkor-grid-cell').length === 16);
  await viewer.framesIn();
  const grid = await viewer.page.$eval('.velkor-default-grid', (box) => {
    const origin = box.getBoundingClientRect();
    const picture = box.querySelector('img');
    return {
      size: origin.width,
      picture: picture.getAttribute('src'),
      cells: [...box.querySelectorAll('.velkor-grid-cell')].map((cell) => {
        const r = cell.getBoundingClientRect();
        return { left: (r.left - origin.left) / origin.width, top: (r.top - origin.top) / origin.height,
          sandbox: cell.querySelector('iframe').getAttribute('sandbox') };
      }),
    };
  });
  assert.equal(grid.picture, `${stack.apiBase}/products/container-layouts/display_grid_16_default.webp`);
  assert.ok(Math.abs(grid.cells[11].left - 3096 / 4096) < 0.001, 'slot 12 sits at x 3096');
  assert.ok(Math.abs(grid.cells[11].top - 2096 / 4096) < 0.001);
  assert.ok(Math.abs(grid.cells[7].left - 3092 / 4096) < 0.001);
  assert.ok(grid.cells.every((cell) => cell.sandbox === 'allow-scripts'));
});
