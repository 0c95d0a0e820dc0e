// The demo collection in Chromium: every input the README suggests draws through the viewer without
// errors of the viewer's own, down to the content inside its frames (sketches that load p5.js and
// three.js through recursive addresses, pictures, texts, sound); every piece is served with its real
// content type and shown by its frame document; and the documentation's screenshots are taken here.
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { before, describe, test } from 'node:test';
import { launchPage, viewerOnSampleApi } from './harness.mjs';
import { allIds, idOf, outputOf, screenshotsDir } from './demo-collection.mjs';

let stack;
let viewer;

viewerOnSampleApi((started) => ({ stack, viewer } = started),
  { viewport: { width: 1280, height: 860 }, runtime: true });
before(() => mkdir(screenshotsDir, { recursive: true }));

const page = () => viewer.page;
const shot = (name) => page().screenshot({ path: path.join(screenshotsDir, `${name}.png`) });

// The frame whose address is `address` (a frame document or a content address), once it is there.
async function frameAt(address, { timeout = 20000 } = {}) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const frame = page().frames().find((f) => f.url().includes(address));
    if (frame) return frame;
    if (Date.now() > deadline) throw new Error(`no frame at ${address}`);
    await page().waitForTimeout(100);
  }
}

const frameDocument = (id) => `/api/inscription/${id}?viewer=1&embed=1`;

// What the content inside a frame document must show, by the kind of content.
const contentChecks = {
  picture: (frame) => frame.waitForFunction(() => {
    const img = document.querySelector('img.content');
    return img && img.complete && img.naturalWidth > 0;
  }, null, { timeout: 20000 }),
  text: (words) => (frame) =>
    frame.waitForFunction((w) => document.querySelector('pre.text')?.textContent.includes(w), words, { timeout: 20000 }),
  sound: (frame) =>
    frame.waitForFunction(() => document.querySelector('audio.sound')?.readyState >= 1, null, { timeout: 20000 }),
  // An HTML piece: `check` runs inside its own document at /content/<id>.
  page: (check) => async (frame, id) => {
    const content = await frameAt(`/content/${id}`);
    await content.waitForFunction(check, null, { timeout: 30000 });
  },
};
const drawnCanvas = () => {
  const canvas = document.querySelector('canvas');
  return canvas && canvas.width > 10 && canvas.height > 10;
};
const checkFor = {
  canvas: contentChecks.page(drawnCanvas),
  animation: contentChecks.page(() => document.getAnimations().length > 0),
  bell: contentChecks.page(() => !!document.querySelector('button[title="Ring the bell"]')),
  sheet: contentChecks.page(() => [...document.querySelectorAll('figure img')]
    .filter((img) => img.complete && img.naturalWidth > 0).length === 5),
};

const single = [
  ['p5.js sketch (Flow Field)', '7410102', idOf('album', 1), checkFor.canvas],
  ['p5.js sketch (Orbits)', '7410103', idOf('album', 2), checkFor.canvas],
  ['p5.js sketch (Truchet)', '7410104', idOf('album', 3), checkFor.canvas],
  ['three.js sketch (Crystal)', '7410105', idOf('album', 4), checkFor.canvas],
  ['three.js sketch (Knot)', '7410106', idOf('album', 5), checkFor.canvas],
  ['CSS animation (Sunrise)', '7410107', idOf('album', 6), checkFor.animation],
  ['sound on click (Bell)', '7410108', idOf('album', 7), checkFor.bell],
  ['children by recursion (Contact Sheet)', '7410109', idOf('album', 8), checkFor.sheet],
  ['SVG icon (Clear Sky)', '7410202', idOf('suitcase', 1), contentChecks.picture],
  ['PNG picture (Plasma)', '7410501', idOf('pictures', 0), contentChecks.picture],
  ['WebP picture (Aurora)', '7410504', idOf('pictures', 3), contentChecks.picture],
  ['plain text (Chancellor)', '7410401', idOf('words', 0), contentChecks.text('Chancellor on brink')],
  ['JSON (VLKR deploy)', '7410403', idOf('words', 2), contentChecks.text('"tick":"vlkr"')],
  ['a library inscription (p5.js)', '7410001', idOf('libraries', 0), contentChecks.text('p5.js v1.11.13')],
  ['a sound inscription (Chime)', '7410004', idOf('libraries', 3), contentChecks.sound],
];

describe('every suggested input draws without errors of the viewer', () => {
  for (const [name, input, id, check] of single) {
    test(`${name}: ${input}`, async () => {
      const before = viewer.appErrors().length;
      await viewer.submit(input);
      await page().waitForSelector(`iframe[title="${id}"]`, { timeout: 15000 });
      await check(await frameAt(frameDocument(id)), id);
      assert.deepEqual(viewer.appErrors().slice(before), []);
    });
  }

  test('a composition hangs three pictures with their label: the Triptych', async () => {
    const before = viewer.appErrors().length;
    await viewer.submit('7410601');
    await page().waitForFunction(() => document.querySelectorAll('.velkor-composition-slot').length === 3);
    await viewer.framesIn();
    const titles = await page().$$eval('.velkor-composition-slot iframe', (frames) => frames.map((f) => f.title));
    assert.deepEqual(titles, [idOf('pictures', 3), idOf('pictures', 0), idOf('pictures', 4)]);
    for (const id of titles) await contentChecks.picture(await frameAt(frameDocument(id)));
    await page().waitForSelector('.velkor-trait-label');
    const label = await page().textContent('.velkor-trait-label');
    for (const text of ['Velkor Demo Collection', 'Aurora', '#7410504', 'Mint']) assert.ok(label.includes(text), text);
    await shot('composition');
    assert.deepEqual(viewer.appErrors().slice(before), []);
  });

  test('the graded case is a slab: the Nebula in printed case art, and its metadata on the back', async () => {
    const before = viewer.appErrors().length;
    await viewer.submit(outputOf('graded'));
    await page().waitForSelector('.slab-front .velkor-case-surface');
    await page().waitForFunction(() => {
      const layers = [...document.querySelectorAll('.slab-front .velkor-case-surface img')];
      return layers.length === 2 && layers.every((img) => img.complete && img.naturalWidth > 0);
    });
    assert.equal(await page().textContent('.slab-front .velkor-case-serial'), 'VG-0042');
    await contentChecks.picture(await frameAt(frameDocument(idOf('graded', 2))));
    await page().waitForSelector('.slab-front .velkor-trait-label');
    await shot('slab-front');

    await page().click('.slab-hit-area');
    await page().waitForFunction(() => document.querySelector('.slab-rotor').style.transform === 'rotateY(180deg)');
    await page().waitForSelector('.slab-back .velkor-case-panel');
    const panel = await page().textContent('.velkor-case-panel');
    for (const text of ['"Velkor Demo Collection"', '"Nebula"', '"Medium: WebP"', '"Series: Graded"', '7410303']) {
      assert.ok(panel.includes(text), text);
    }
    await page().waitForTimeout(700);
    await shot('slab-back');
    assert.deepEqual(viewer.appErrors().slice(before), []);
  });

  test('the suitcase opens onto a shelf of six icons', async () => {
    const before = viewer.appErrors().length;
    await viewer.submit(outputOf('suitcase'));
    await page().waitForSelector('.suitcase-runtime');
    assert.deepEqual(await page().$$eval('.suitcase-slot', (slots) => slots.map((s) => s.title)),
      ['VD-1001', 'VD-1002', 'VD-1003', 'VD-1004', 'VD-1005', 'VD-1006']);
    const overlay = await (await page().$('.suitcase-overlay')).boundingBox();
    const start = { x: overlay.x + overlay.width / 2, y: overlay.y + overlay.height * 0.9 };
    await page().mouse.move(start.x, start.y);
    await page().mouse.down();
    for (let i = 1; i <= 10; i++) await page().mouse.move(start.x, start.y - 20 * i);
    await page().mouse.up();
    await page().waitForFunction(() => document.querySelectorAll('.suitcase-card').length === 6);
    for (let i = 1; i <= 3; i++) await contentChecks.picture(await frameAt(frameDocument(idOf('suitcase', i))));
    await shot('suitcase-open');
    assert.deepEqual(viewer.appErrors().slice(before), []);
  });

  test('the sketchbook album opens on its first sketch and turns its pages', async () => {
    const before = viewer.appErrors().length;
    await viewer.submit(outputOf('album'));
    await page().waitForSelector('.album-runtime .album-cover img');
    await page().click('.album-cover');
    await page().waitForSelector('[title="Album page 1"]');
    await checkFor.canvas(await frameAt(frameDocument(idOf('album', 1))), idOf('album', 1));
    await page().click('button:text-is("›")');
    await page().click('button:text-is("›")');
    await page().click('button:text-is("›")');
    await page().waitForSelector('[title="Album page 4"]');
    await checkFor.canvas(await frameAt(frameDocument(idOf('album', 4))), idOf('album', 4));
    await page().waitForTimeout(900);
    await shot('album-page');
    assert.deepEqual(viewer.appErrors().slice(before), []);
  });

  test('the batches without a root fill the default grids', async () => {
    for (const [batch, cells, picture] of [
      ['pictures', 5, 'display_grid_9_default.webp'],
      ['words', 4, 'display_grid_4_default.png'],
      ['libraries', 4, 'display_grid_4_default.png'],
    ]) {
      const before = viewer.appErrors().length;
      await viewer.submit(outputOf(batch));
      await page().waitForFunction((n) => document.querySelectorAll('.velkor-grid-cell').length === n, cells);
      assert.ok((await page().getAttribute('.velkor-grid-picture', 'src')).endsWith(picture), batch);
      await frameAt(frameDocument(idOf(batch, cells - 1)));
      assert.deepEqual(viewer.appErrors().slice(before), [], batch);
    }
  });

  test('the shell with a sketch and its content info, and the settings dialog', async () => {
    await viewer.submit('7410102');
    await checkFor.canvas(await frameAt(frameDocument(idOf('album', 1))), idOf('album', 1));
    if (!(await page().$('.velkor-info-card'))) await page().click('button[title="Toggle content info"]');
    await page().waitForFunction(() => document.body.textContent.includes('Flow Field'));
    await page().waitForTimeout(4000);
    await shot('shell');
    await page().click('button[title="Settings"]');
    await page().waitForSelector('.viewer-settings');
    await shot('settings');
    await page().keyboard.press('Escape');
    assert.deepEqual(viewer.appErrors(), []);
  });
});

describe('every piece of the collection', () => {
  test('is served with its real content type', async () => {
    const expected = { html: 'text/html; charset=utf-8', svg: 'image/svg+xml', png: 'image/png', webp: 'image/webp',
      txt: 'text/plain; charset=utf-8', json: 'application/json', js: 'text/javascript', wav: 'audio/wav' };
    const seen = new Set();
    for (const id of allIds()) {
      const response = await fetch(`${stack.apiBase}/content/${id}`);
      assert.equal(response.status, 200, id);
      const type = response.headers.get('content-type');
      assert.ok(Object.values(expected).includes(type), `${id}: ${type}`);
      assert.equal(response.headers.get('content-type'),
        (await fetch(`${stack.apiBase}/api/inscription/${id}?raw=1`)).headers.get('content-type'));
      seen.add(type);
    }
    assert.equal(seen.size, Object.keys(expected).length, 'every kind of content is in the collection');
  });

  test('is shown by its frame document, centred and scaled to fit', async () => {
    const browser = await launchPage({ viewport: { width: 300, height: 300 } });
    try {
      for (const id of allIds()) {
        await browser.page.goto(`${stack.apiBase}${frameDocument(id)}`);
        const shown = await browser.page.waitForFunction(() => {
          const content = document.querySelector('img.content, iframe.content, audio.sound, pre.text');
          if (!content) return null;
          if (content.matches('img') && !(content.complete && content.naturalWidth > 0)) return null;
          if (content.matches('audio') && content.readyState < 1) return null;
          const box = content.getBoundingClientRect();
          return { tag: content.tagName, background: getComputedStyle(document.body).backgroundColor,
            centre: [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)] };
        }, null, { timeout: 20000 });
        const { background, centre } = await shown.jsonValue();
        assert.equal(background, 'rgba(0, 0, 0, 0)', id);
        assert.deepEqual(centre, [150, 150], id);
      }
    } finally {
      await browser.close();
    }
  });
});
