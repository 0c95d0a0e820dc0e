// The UTXO view in Chromium against the sample API's structured outputs: grids,
// single mode, side-marked case pairs, runtime roots, failures, and the requests
// the loader makes in order.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { framesIn, openViewer, sampleApiForSuite } from './harness.mjs';

const tx = {
  T: '2cc8fdd1fdd7bb53a1bf93e93098bc761bd4cc79845607039071254666ecfdd3',
  G5: 'b0a46895de8768513f5ac675c05084498ffbb9561c34ac1cc2b5d2beca26ef24',
  G12: '7a692d29537af60424992918b9648625e04c4a8f33ce9b20323cd1bca9c778e5',
  CP: 'ebbf281f9dde0759482751b1c343724221d242735819d4169aaf4a66803787b2',
  CA: 'df4451f342f6bab8926695a5a682cb6d00064461e2cd94cc32fcb1eb000e474f',
  FM: 'c1dfecafd5a335ed0f1be7f23f33ea8aa43dc9ca7eae08e707f1cb6b0982fac2',
  DG: '29b684b8b9a86a394fa07394b9262671797c4a18d9d7d6da22f489621f6ebf4c',
  S30: '32642ea45d86d7826b2bc20f18fa1aa02bd451e9634f8affbfeba60a60c08ad7',
  A8: '6c2b52cce26becd793db311f787f83261e71e1bd8644bcd346221bffced6ed8a',
  G: '07eec2d711c1f15c19bb287fc2394132b97ffff2176d0ac1ca6545892daa3d3d',
  O: '2f817ef14704e3c722780b128e8018e16e4a31d3eec10b3d6879db797d65b5ec',
};

let stack;
sampleApiForSuite((started) => ({ stack } = started));

async function withViewer(runtimeEnabled, body) {
  const viewer = await openViewer(stack, { runtime: runtimeEnabled });
  try {
    await body(viewer);
    assert.deepEqual(viewer.errors, []);
  } finally {
    await viewer.close();
  }
}

// Submits an output and waits until its load has ended (drawn or failed).
async function show(viewer, utxo) {
  await viewer.submit(utxo);
  await viewer.page.waitForSelector('.velkor-utxo, .velkor-utxo-error', { timeout: 15000 });
}

const text = (page, selector) => page.textContent(selector);
const frames = async (page, scope = '.velkor-utxo') => {
  await page.waitForFunction(framesIn, null, { timeout: 15000 });
  return page.$$eval(`${scope} iframe`, (nodes) => nodes.map((n) => new URL(n.src).pathname.split('/').pop()));
};
const loaderPaths = async () =>
  (await stack.requests())
    .filter((r) => r.method === 'GET' && /ord\/output|content-offsets|content-spec|raw=1$/.test(r.target))
    .map((r) => ({ target: r.target, range: r.range }));

describe('grids and single mode', () => {
  test('three plain inscriptions fill the 2×2 grid; single mode steps through them', async () => {
    await withViewer(false, async (viewer) => {
      const { page } = viewer;
      await show(viewer, `${tx.T}:0`);
      assert.equal(await page.$$eval('.velkor-default-grid .velkor-grid-cell', (n) => n.length), 3);
      assert.equal(await text(page, '.velkor-utxo-caption'), '3 items in UTXO');
      assert.equal(await page.$('.runtime-badge'), null);
      assert.ok(await page.isDisabled('button:text-is("Prev")'));
      assert.ok(await page.isDisabled('button:text-is("Next")'));

      await page.click('button:text-is("Single")');
      assert.equal(await text(page, '.velkor-utxo-caption'), 'offset 0');
      assert.deepEqual(await frames(page), [`${tx.T}i0`]);
      assert.ok(await page.isDisabled('button:text-is("Prev")'));
      await page.click('button:text-is("Next")');
      await page.click('button:text-is("Next")');
      assert.equal(await text(page, '.velkor-utxo-caption'), 'offset 2');
      assert.deepEqual(await frames(page), [`${tx.T}i2`]);
      assert.ok(await page.isDisabled('button:text-is("Next")'));
      assert.equal(await page.$eval('button:text-is("Single")', (b) => getComputedStyle(b).fontWeight), '700');

      await page.click('button:text-is("Grid")');
      assert.equal(await page.$$eval('.velkor-grid-cell', (n) => n.length), 3);
    });
  });

  test('five and twelve inscriptions take the 3×3 and 4×4 grids', async () => {
    await withViewer(false, async (viewer) => {
      for (const [utxo, count, picture] of [
        [`${tx.G5}:0`, 5, 'display_grid_9_default.webp'],
        [`${tx.G12}:0`, 12, 'display_grid_16_default.webp'],
      ]) {
        await show(viewer, utxo);
        await viewer.page.waitForFunction((n) => document.querySelectorAll('.velkor-grid-cell').length === n, count);
        assert.ok((await viewer.page.getAttribute('.velkor-grid-picture', 'src')).endsWith(picture));
        assert.equal(await text(viewer.page, '.velkor-utxo-caption'), `${count} items in UTXO`);
      }
    });
  });
});

describe('case pairs', () => {
  test('a side-marked pair is a slab with the case back of the back and the content on its panel', async () => {
    await withViewer(false, async (viewer) => {
      const { page } = viewer;
      await stack.clearRequests();
      await show(viewer, `${tx.CP}:0`);
      // The root's composition view asks for the root's spec again afterwards. The two side reads are
      // sent together, and so are the two specs: each pair may reach the server in either order.
      const sent = (await loaderPaths()).slice(0, 6);
      const byTarget = (a, b) => a.target.localeCompare(b.target);
      sent.splice(2, 2, ...sent.slice(2, 4).sort(byTarget));
      sent.splice(4, 2, ...sent.slice(4, 6).sort(byTarget));
      assert.deepEqual(sent, [
        { target: `/api/ord/output/${tx.CP}%3A0`, range: undefined },
        { target: `/api/content-offsets/${tx.CP}%3A0`, range: undefined },
        { target: `/api/inscription/${tx.CP}i0?raw=1`, range: 'bytes=0-131071' },
        { target: `/api/inscription/${tx.CP}i1?raw=1`, range: 'bytes=0-131071' },
        { target: `/api/content-spec/${tx.CP}i0`, range: undefined },
        { target: `/api/content-spec/${tx.CP}i2`, range: undefined },
      ]);
      assert.equal(await text(page, '.runtime-badge'), 'Runtime · Case');
      await page.waitForSelector('.slab-back .velkor-case-back .velkor-case-panel');
      assert.ok((await text(page, '.velkor-case-panel')).includes(`${tx.CP}i2`));
      assert.ok((await text(page, '.velkor-case-panel')).includes('Colour: Turquoise'));
      assert.equal(await text(page, '.velkor-utxo-caption'), '2 items in UTXO');
      // The view's own report replaces the resolve result's: the back of the pair is not listed.
      await page.waitForFunction(() => document.querySelectorAll('.desktop-offset-row').length === 2);
      const rows = await page.$$eval('.desktop-offset-row strong', (nodes) => nodes.map((n) => n.textContent));
      assert.deepEqual(rows, ['Offset 0', 'Offset 330']);

      await page.click('.slab-hit-area');
      await page.waitForFunction(() =>
        document.querySelector('.slab-rotor').style.transform === 'rotateY(180deg)');
      await page.click('button:text-is("Single")');
      assert.equal(await page.$eval('.slab-rotor', (n) => n.style.transform), 'rotateY(180deg)');
      assert.equal(await text(page, '.runtime-badge'), 'Runtime · Case');
      await page.click('button:text-is("Next")');
      assert.equal(await page.$('.two-sided-slab'), null);
      assert.equal(await page.$('.runtime-badge'), null);
      assert.equal(await text(page, '.velkor-utxo-caption'), 'offset 330');
    });
  });

  test('a case whose output holds nothing else has a back without panel', async () => {
    await withViewer(false, async (viewer) => {
      await stack.clearRequests();
      await show(viewer, `${tx.CA}:0`);
      await viewer.page.waitForSelector('.slab-back .velkor-case-back img');
      assert.equal(await viewer.page.$('.velkor-case-panel'), null);
      const metaRequests = (await stack.requests()).filter((r) => r.path.startsWith('/api/collection-meta/'));
      assert.deepEqual(metaRequests, []);
      assert.equal(await text(viewer.page, '.velkor-utxo-caption'), '1 item in UTXO');
    });
  });

  test('a marker beyond the ranged read is not found', async () => {
    await withViewer(false, async (viewer) => {
      await show(viewer, `${tx.FM}:0`);
      assert.equal(await viewer.page.$('.two-sided-slab'), null);
      assert.equal(await text(viewer.page, '.velkor-utxo-caption'), '1 item in UTXO');
      assert.deepEqual(await frames(viewer.page), [`${tx.FM}i0`]);
    });
  });
});

describe('runtime roots', () => {
  test('the suitcase root follows the runtime switch', async () => {
    await withViewer(false, async (viewer) => {
      await show(viewer, `${tx.S30}:0`);
      assert.equal(await viewer.page.$('.suitcase-runtime'), null);
      assert.equal(await viewer.page.$('.runtime-badge'), null);
      assert.equal(await text(viewer.page, '.velkor-utxo-caption'), '61 items in UTXO');
    });
    await withViewer(true, async (viewer) => {
      await show(viewer, `${tx.S30}:0`);
      await viewer.page.waitForSelector('.suitcase-runtime');
      assert.equal(await text(viewer.page, '.runtime-badge'), 'Runtime · Suitcase');
      // 30 children in storage of 4 columns of 6: numbers 1 to 24 have a slot.
      const numbers = await viewer.page.$$eval('.suitcase-slot', (nodes) =>
        nodes.map((n) => Number(n.getAttribute('data-structural-number'))).sort((a, b) => a - b));
      assert.deepEqual(numbers, Array.from({ length: 24 }, (_, k) => k + 1));
      const title = await viewer.page.getAttribute('.suitcase-slot[data-structural-number="1"]', 'title');
      assert.equal(title, 'VS-1001');
    });
  });

  test('the album root is drawn with its badge', async () => {
    await withViewer(true, async (viewer) => {
      await show(viewer, `${tx.A8}:0`);
      await viewer.page.waitForSelector('.album-runtime .album-cover');
      assert.equal(await text(viewer.page, '.runtime-badge'), 'Runtime · Album');
      await viewer.page.click('.album-cover');
      await viewer.page.waitForSelector('[title="Album page 1"]');
    });
  });
});

describe('failures', () => {
  test('each failure shows only its message', async () => {
    await withViewer(false, async (viewer) => {
      for (const [utxo, message] of [
        [`${tx.DG}:0`, 'Duplicate structural group ITEM2'],
        [`${tx.G}:0`, 'Could not load UTXO output.'],
        [`${tx.O}:0`, 'No inscriptions found in this UTXO.'],
      ]) {
        await stack.clearRequests();
        await show(viewer, utxo);
        assert.equal(await text(viewer.page, '.velkor-utxo-error'), message);
        assert.equal(await viewer.page.$('.velkor-utxo-mode-bar'), null);
        assert.equal(await viewer.page.$('.runtime-badge'), null);
      }
      // The 500 of the offsets followed the output; the 404 output was the only loader request.
      const targets = (await loaderPaths()).map((r) => r.target);
      assert.deepEqual(targets, [`/api/ord/output/${tx.O}%3A0`, `/api/content-offsets/${tx.O}%3A0`]);
    });
  });
});
