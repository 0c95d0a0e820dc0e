// Ids that the API or an inscription's own records hand the viewer stay ids: one that reads "../../x?" in
// content offsets or in a composition slot reaches the API, with the token, only as one segment of the
// resource it names, and frames load it the same way.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { viewerOnSampleApi } from './harness.mjs';

const output = 'c33b1f03aec66e2a3267dd666417ee7195a985872c87bcb227bc71159793dc0c:0';
const composition = 'a28394495b8edea137a7f83becdefa9998c454febf3ed86651a50062474aa4d6i0';
const segment = '..%2F..%2Fx%3F';

let stack;
let viewer;

viewerOnSampleApi((started) => ({ stack, viewer } = started));

// What the API received for the hostile id, and whether anything left its resource.
async function hostileRequests() {
  const received = (await stack.requests()).filter((r) => r.method === 'GET').map((r) => r.target);
  const escaped = received.filter((target) => /\/x(\?|$)|\.\.\//.test(target));
  return { carrying: received.filter((target) => target.includes(segment)), escaped };
}

const frameSources = () => viewer.page.$$eval('iframe', (frames) => frames.map((frame) => frame.getAttribute('src')));

test('an offsets entry "../../x?" is read, side-read and framed as one segment', async () => {
  await stack.clearRequests();
  await viewer.submit(output);
  await viewer.page.waitForSelector('.velkor-utxo iframe');
  await viewer.page.waitForFunction(() => !document.querySelector('.velkor-utxo-loading'));
  await viewer.framesIn();
  const { carrying, escaped } = await hostileRequests();
  assert.deepEqual(escaped, []);
  assert.deepEqual([...new Set(carrying)].sort(), [`/api/content-spec/${segment}`,
    `/api/inscription/${segment}?raw=1`, `/api/inscription/${segment}?viewer=1&embed=1`]);
  assert.ok((await frameSources()).includes(`${stack.apiBase}/api/inscription/${segment}?viewer=1&embed=1`));
});

test('a composition slot holding "../../x?" frames it as one segment', async () => {
  await stack.clearRequests();
  await viewer.submit(composition);
  await viewer.page.waitForSelector('.velkor-composition-slot iframe');
  await viewer.framesIn();
  const { escaped } = await hostileRequests();
  assert.deepEqual(escaped, []);
  const slots = await viewer.page.$$eval('.velkor-composition-slot iframe', (frames) =>
    frames.map((frame) => frame.getAttribute('src')));
  assert.ok(slots.includes(`${stack.apiBase}/api/inscription/${segment}?viewer=1&embed=1`), slots.join('\n'));
  // The frame's own load reached the API under the inscription resource, not above it.
  await viewer.page.waitForTimeout(300);
  assert.ok((await stack.requests()).some((r) => r.target === `/api/inscription/${segment}?viewer=1&embed=1`));
});
