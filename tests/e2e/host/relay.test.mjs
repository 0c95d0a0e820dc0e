// In the window, the API requests that carry the token go to the app's own origin, and the host sends them on
// with the token bound to that API: the web view sends no preflight, the results are those of a load without a
// token, and frames and images still load from the API directly. Nothing but the app's own document can use the
// relay: not a frame of another origin, not a sandboxed one.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { timeLoadInDocument, utxo as suitcase } from '../../bench/loader-sequence.mjs';
import { desktopForSuite, until } from './harness.mjs';

const token = 'tok-relayed';
// The 30-case suitcase, and an output whose two inscriptions share an offset: their sides are read by ranged
// requests.
const casePair = 'ebbf281f9dde0759482751b1c343724221d242735819d4169aaf4a66803787b2:0';
const outputs = [suitcase, casePair];
const callAsync = (fn) => `const done = arguments[arguments.length - 1];
  (${fn})(...[...arguments].slice(0, -1)).then(done);`;

// What the window shows of a loaded output: its offset rows and the sources of its frames and images.
const shown = `return {
  offsets: [...document.querySelectorAll('.desktop-offset-row')].map((row) => row.textContent),
  frames: [...document.querySelectorAll('iframe')].map((frame) => frame.src).sort(),
  images: [...document.querySelectorAll('img')].map((image) => image.src).sort(),
}`;

// Views `input` and waits until its requests have settled: what the API saw, and what the window shows.
async function load(host, stack, input) {
  await stack.clearRequests();
  await host.eval(`const field = document.querySelector('.viewer-search input');
    field.value = '';
    field.dispatchEvent(new Event('input', { bubbles: true }));`);
  await host.type('.viewer-search input', input);
  await host.evalAsync(callAsync(timeLoadInDocument));
  let last = -1;
  await until(async () => {
    const count = (await stack.requests()).length;
    const steady = count === last;
    last = count;
    return steady;
  }, { intervalMs: 600, what: 'the requests to settle' });
  return { seen: await stack.requests(), view: await host.eval(shown) };
}

const sortedRequests = (requests) => requests.map(({ method, target, range }) => `${method} ${target} ${range ?? ''}`).sort();

describe('the relay', () => {
  let stack;
  let host;

  desktopForSuite(async (started) => {
    ({ stack, host } = started);
    await host.useApi(stack.apiBase);
  });

  test('sends the requests that carry the token without a preflight, with the results of a load without one', async () => {
    const without = [];
    for (const output of outputs) without.push(await load(host, stack, output));
    await host.request('storeToken', { token, origin: stack.apiBase });
    const relayed = [];
    for (const output of outputs) relayed.push(await load(host, stack, output));

    const all = (loads) => loads.flatMap((loaded) => loaded.seen);
    // The document's own requests: fetched across origins without a token, relayed by the host with one.
    const fetched = all(without).filter((request) => request.origin !== undefined);
    const carried = all(relayed).filter((request) => request.authorization !== undefined);
    assert.ok(fetched.some((request) => request.range === 'bytes=0-131071'), 'side reads are ranged');
    assert.deepEqual(sortedRequests(carried), sortedRequests(fetched));
    assert.ok(carried.every((request) => request.authorization === `Bearer ${token}` && request.origin === undefined));
    assert.equal(all(relayed).filter((request) => request.method === 'OPTIONS').length, 0);
    // The web view's own loads of frames and images came straight from the API, without the token, and the
    // document fetched nothing from it directly.
    const direct = all(relayed).filter((request) => request.authorization === undefined);
    assert.ok(direct.some((request) => request.target.includes('viewer=1')), 'frames loaded');
    assert.ok(direct.every((request) => request.origin === undefined && request.method === 'GET'));
    assert.deepEqual(relayed.map((loaded) => loaded.view), without.map((loaded) => loaded.view));
  });

  test('answers a failure to reach the API as the transport failure a fetch gives', async () => {
    await host.request('storeToken', { token, origin: 'http://127.0.0.1:9' });
    const outcome = await host.evalAsync(`const done = arguments[0];
      fetch('/api-relay/http/127.0.0.1:9/api/viewer/resolve?input=x', { headers: { 'X-Velkor-Relay': 'no-store' } })
        .then(async (response) => done({ status: response.status, outcome: response.headers.get('X-Velkor-Relay'),
          description: await response.text() }))
        .catch((error) => done({ error: error.name }));`);
    assert.equal(outcome.status, 502);
    assert.equal(outcome.outcome, 'failed');
    assert.notEqual(outcome.description, '');
    await host.request('storeToken', { token, origin: stack.apiBase });
  });
});

// Tries the relay from inside a frame in every way a page can ask: with the relay's header (preflighted), as a
// simple request, without CORS, and as an image. The outcomes wait in window.outcomes.
const probe = (relayed) => `<!doctype html><html><body><script>
  const url = ${JSON.stringify(relayed)};
  const status = (promise) => promise.then((response) => response.type === 'opaque' ? 'opaque' : response.status,
    (error) => error.name);
  Promise.all([
    status(fetch(url, { headers: { 'X-Velkor-Relay': 'no-store' } })),
    status(fetch(url)),
    status(fetch(url, { mode: 'no-cors' })),
    new Promise((resolve) => { const image = new Image(); image.onload = () => resolve('loaded');
      image.onerror = () => resolve('error'); image.src = url; }),
  ]).then((outcomes) => { window.outcomes = outcomes; });
</script></body></html>`;

describe('a frame', () => {
  let stack;
  let desktop;
  let host;
  let relayPath;

  desktopForSuite(async (started) => {
    ({ stack, desktop, host } = started);
    await host.request('storeToken', { token, origin: stack.apiBase });
    relayPath = `/api-relay/http/${stack.apiBase.slice('http://'.length)}/api/viewer/resolve?input=from-a-frame`;
    const site = await desktop.serve({ '/probe.html': probe(`velkor://app${relayPath}`) });
    await host.eval(`
      const [source, policies] = arguments;
      for (const [id, sandbox] of Object.entries(policies)) {
        const frame = document.createElement('iframe');
        frame.id = id;
        if (sandbox !== null) frame.setAttribute('sandbox', sandbox);
        frame.src = source;
        document.body.append(frame);
      }`, `${site.origin}/probe.html`,
    { sandboxed: 'allow-scripts', 'same-origin': 'allow-scripts allow-same-origin', unsandboxed: null });
  });

  test('cannot use the relay, and the API sees nothing of it', async () => {
    for (const frame of ['sandboxed', 'same-origin', 'unsandboxed']) {
      const outcomes = await until(() => host.inFrame(`#${frame}`, () => host.eval('return window.outcomes')),
        { what: `the attempts of ${frame}` });
      // The relay's header needs a preflight, which is refused; the rest are answered with a refusal that a page
      // of another origin cannot even read.
      assert.deepEqual(outcomes, ['TypeError', 'TypeError', 'opaque', 'error'], frame);
    }
    const target = relayPath.slice(relayPath.indexOf('/api/viewer/'));
    assert.deepEqual((await stack.requests()).filter((request) => request.target === target), []);

    // The app's document itself is served, with the token.
    const outcome = await host.evalAsync(`const done = arguments[arguments.length - 1];
      fetch(arguments[0], { headers: { 'X-Velkor-Relay': 'no-store' } })
        .then((response) => done(response.headers.get('X-Velkor-Relay')), (error) => done(error.name));`, relayPath);
    assert.equal(outcome, null);
    assert.deepEqual((await stack.requests()).filter((request) => request.target === target)
      .map((request) => request.authorization), [`Bearer ${token}`]);
  });
});

describe('over HTTP/2', () => {
  let stack;
  let plain;
  let desktop;
  let host;

  desktopForSuite(async (started) => {
    ({ stack, other: plain, desktop } = started);
    // The front's certificate is accepted by this test build only, for this run.
    host = await desktop.launchHost({
      extraEnv: { VELKOR_TEST_CERTIFICATE: stack.front.certificatePath, VELKOR_TEST_CERTIFICATE_HOST: '127.0.0.1' },
    });
  }, { api: { http2: true }, otherApi: {}, launch: false });

  test('the relay reaches an API over HTTP/2 with the token, with the results of HTTP/1.1', async () => {
    const loaded = async (api) => {
      await host.useApi(api.apiBase);
      await host.request('storeToken', { token, origin: api.apiBase });
      const { seen, view } = await load(host, api, suitcase);
      const strip = (address) => address.replace(api.apiBase, '');
      return {
        seen,
        view: { ...view, frames: view.frames.map(strip), images: view.images.map(strip) },
      };
    };
    const overHttp1 = await loaded(plain);
    const overHttp2 = await loaded(stack);

    assert.deepEqual(overHttp2.view, overHttp1.view);
    const carried = (seen) => sortedRequests(seen.filter((request) => request.authorization === `Bearer ${token}`));
    assert.ok(carried(overHttp2.seen).length > 0);
    assert.deepEqual(carried(overHttp2.seen), carried(overHttp1.seen));
    assert.equal(overHttp2.seen.filter((request) => request.method === 'OPTIONS').length, 0);
    // Both the host's relay and the web view's own loads of frames came over HTTP/2.
    const protocols = new Set((await stack.front.requests()).map((request) => request.protocol));
    assert.deepEqual([...protocols], ['h2']);
  });
});
