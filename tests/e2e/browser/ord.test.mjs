// The viewer on an ord node: the viewer API server in front of the stand-in ord, which serves ord's documented
// bodies. Outputs become grids by their satpoints' offsets, side markers are read through ranged raw reads, and
// recursive content runs in its frame.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { startOrdStandIn } from '../ord-stand-in.mjs';
import { startStack } from '../sample-api.mjs';
import { forSuite } from '../suite.mjs';
import { openViewer } from './harness.mjs';

const tx = {
  plain: '5ce04c23cadd526aba1e69018b456205ca91a2565a9ec2857ff85880e975f7bb',
  multi: '41b7ff704b7242ee18cc091cf522b46cdce6f42625d4835aa4fd63ebe7671d73',
  pair: '3af50120a9345b9f3383c718d7ec2b841b0cb1f31182aed212783a86a40f4ad4',
  recursive: '0411ef9dd5a0beff4e86700b2167c60ad054a504660a68cbd497ee1eecfaf82a',
};

let stack;
let ord;
forSuite(async (keep) => {
  const standIn = keep(await startOrdStandIn());
  return { ord: standIn, stack: keep(await startStack({ extraArgs: ['--ord', standIn.url] })) };
}, (started) => ({ stack, ord } = started));

async function withViewer(body) {
  const viewer = await openViewer(stack);
  try {
    await body(viewer);
    assert.deepEqual(viewer.appErrors(), []);
  } finally {
    await viewer.close();
  }
}

// The frame whose address holds `part`, once the page has one.
async function frameAt(page, part) {
  for (let tries = 0; tries < 150; tries += 1) {
    const frame = page.frames().find((candidate) => candidate.url().includes(part));
    if (frame) return frame;
    await page.waitForTimeout(100);
  }
  throw new Error(`no frame at ${part}`);
}

const gridFrames = (page) =>
  page.$$eval('.velkor-grid-cell iframe', (nodes) => nodes.map((n) => new URL(n.src).pathname.split('/').pop()));

test('an output becomes a grid by the offsets of its satpoints, listed under the stage', async () => {
  await withViewer(async (viewer) => {
    const { page } = viewer;
    await viewer.submit(`${tx.multi}:0`);
    await page.waitForSelector('.velkor-default-grid');
    await viewer.framesIn();
    assert.deepEqual(await gridFrames(page), [`${tx.multi}i1`, `${tx.multi}i2`, `${tx.multi}i0`]);
    assert.equal(await page.textContent('.velkor-utxo-caption'), '3 items in UTXO');
    await page.waitForFunction(() => document.querySelectorAll('.desktop-offset-row').length === 3);
    const rows = await page.$$eval('.desktop-offset-row strong', (nodes) => nodes.map((n) => n.textContent));
    assert.deepEqual(rows, ['Offset 0', 'Offset 330', 'Offset 5000']);
  });
});

test('a front and a back on one offset are read through their side markers, and the front is kept', async () => {
  await withViewer(async (viewer) => {
    const { page } = viewer;
    await stack.clearRequests();
    await viewer.submit(`${tx.pair}:0`);
    await page.waitForSelector('.velkor-default-grid');
    await viewer.framesIn();
    assert.deepEqual(await gridFrames(page), [`${tx.pair}i0`, `${tx.pair}i2`]);
    const sideReads = (await stack.requests()).filter((r) => r.target.endsWith('?raw=1'));
    assert.deepEqual(sideReads.map((r) => [r.target, r.range]).sort(), [
      [`/api/inscription/${tx.pair}i0?raw=1`, 'bytes=0-131071'],
      [`/api/inscription/${tx.pair}i1?raw=1`, 'bytes=0-131071'],
    ]);
  });
});

test('a recursive inscription reads ord through the API origin inside its frame', async () => {
  await withViewer(async (viewer) => {
    const { page } = viewer;
    await viewer.submit(`${tx.recursive}i0`);
    await viewer.framesIn();
    const frame = await frameAt(page, `/api/inscription/${tx.recursive}i0`);
    await frame.waitForFunction(() => document.getElementById('recursive')?.textContent === 'number 69994605', null,
      { timeout: 15000 });
    const pulled = (await ord.requests()).map((r) => r.path);
    assert.ok(pulled.includes(`/r/inscription/${tx.plain}i0`));
    assert.ok(pulled.includes(`/content/${tx.plain}i0`));
  });
});
