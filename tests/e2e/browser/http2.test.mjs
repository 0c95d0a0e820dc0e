// The document against the sample API behind an HTTP/2 front over TLS, beside the same API over HTTP/1.1: an
// output loads with the same view and the same requests in the same order, and over HTTP/2 its content specs go
// out together instead of six at a time.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { startStack } from '../sample-api.mjs';
import { forSuite } from '../suite.mjs';
import { openViewer } from './harness.mjs';

// Long enough that requests sent together are all still open when the last of them arrives.
const latencyMs = 100;
// G24: 24 plain inscriptions, one per offset.
const txid = 'c55cd8080fd7342f492299f0fa648d6ffee7a3da58eb1f28917ae578f820b2e3';
const loaderRequest = /\/(ord\/output|content-offsets|content-spec)\/|raw=1$/;

let overHttp1;
let overHttp2;
forSuite(async (keep) => ({
  overHttp1: keep(await startStack({ latencyMs })),
  overHttp2: keep(await startStack({ latencyMs, http2: true })),
}), (started) => ({ overHttp1, overHttp2 } = started));

// Loads the output and reads what the user sees, with the frames in.
async function shown(stack) {
  const viewer = await openViewer(stack, { viewport: { width: 1200, height: 900 } });
  try {
    await stack.clearRequests();
    await viewer.submit(`${txid}:0`);
    await viewer.page.waitForSelector('.velkor-utxo', { timeout: 30000 });
    await viewer.framesIn();
    const view = await viewer.page.evaluate(() => ({
      caption: document.querySelector('.velkor-utxo-caption').textContent,
      rows: [...document.querySelectorAll('.desktop-offset-row')].map((row) => row.textContent),
      frames: [...document.querySelectorAll('.velkor-utxo iframe')].map((frame) => new URL(frame.src).pathname),
    }));
    assert.deepEqual(viewer.errors, []);
    return view;
  } finally {
    await viewer.close();
  }
}

// The most requests that were open at one moment, from the front's arrival and end moments.
function mostOpenAtOnce(entries) {
  const moments = entries.flatMap((entry) => [[entry.opened, 1], [entry.closed, -1]]).sort(([a], [b]) => a - b);
  let open = 0;
  let most = 0;
  for (const [, change] of moments) most = Math.max(most, (open += change));
  return most;
}

test('an output over HTTP/2 shows the same as over HTTP/1.1, its content specs sent together in offset order', async () => {
  const viewOverHttp1 = await shown(overHttp1);
  const viewOverHttp2 = await shown(overHttp2);
  assert.equal(viewOverHttp2.caption, '24 items in UTXO');
  assert.equal(viewOverHttp2.rows.length, 24);
  assert.deepEqual(viewOverHttp2, viewOverHttp1);

  // The front sees the requests in the order the document sent them, on one connection.
  const sent = (await overHttp2.front.requests()).filter((entry) => loaderRequest.test(entry.path));
  assert.ok(sent.every((entry) => entry.protocol === 'h2' && entry.closed !== null));
  const specs = [...Array(24).keys()].map((index) => `/api/content-spec/${txid}i${index}`);
  assert.deepEqual(sent.map((entry) => entry.path), [
    `/api/ord/output/${txid}%3A0`, `/api/content-offsets/${txid}%3A0`, ...specs,
  ]);
  const received = (stack) => stack.requests().then((log) => log.filter((entry) => loaderRequest.test(entry.target))
    .map((entry) => entry.target).sort());
  assert.deepEqual(await received(overHttp2), await received(overHttp1));

  // Six at a time would keep at most six content specs open, whatever else is in flight.
  const most = mostOpenAtOnce(sent.filter((entry) => entry.path.includes('/content-spec/')));
  assert.ok(most > 6, `at most ${most} content specs were open at once`);
});
