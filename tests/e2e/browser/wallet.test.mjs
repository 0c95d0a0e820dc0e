// The wallet bridge in the real document: frames appended to the document
// post requests, a provider object on the window answers them, and the frames
// record every reply they get.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { viewerOnSampleApi } from './harness.mjs';

const inscription = '2ed118db6eaef7e4a1b93a98bbf566919865d4a19245244ca25df2591fe8a06ai0';
const noProvider = 'No wallet provider found in Viewer host.';
const connect = (requestId, extra = {}) => ({ type: 'velkor:wallet-connect', requestId, ...extra });
const sign = (requestId, extra = {}) => ({ type: 'velkor:wallet-sign-psbt', requestId, ...extra });

// Installed before the document starts, like a wallet extension would: a
// recording provider factory, and one provider that answers at once.
function installWallet() {
  if (window !== window.top) return;
  const wallet = {
    calls: [],
    held: [],
    provider(name, answer) {
      return {
        request(method, params) {
          wallet.calls.push({ provider: name, method, params });
          return answer(method, params);
        },
      };
    },
    answers: (name) => (method) => Promise.resolve({ from: name, method }),
    holds: () => new Promise((resolve, reject) => wallet.held.push({ resolve, reject })),
    // Puts a provider at window.BitcoinProvider; by default it answers at once.
    use(name, answer = wallet.answers(name)) {
      window.BitcoinProvider = wallet.provider(name, answer);
    },
    useXverse() {
      window.XverseProviders = { BitcoinProvider: wallet.provider('xverse', wallet.answers('xverse')) };
    },
    clear() {
      wallet.calls.length = 0;
      wallet.held.length = 0;
      delete window.BitcoinProvider;
      delete window.XverseProviders;
    },
  };
  window.wallet = wallet;
  wallet.use('bitcoin');
}

// The two sandbox policies the viewer gives its frames.
const policies = {
  full: 'allow-scripts allow-same-origin allow-popups allow-forms',
  scriptsOnly: 'allow-scripts',
};

// Run inside a frame: records what the frame receives and posts to any window.
function recordReplies() {
  window.replies = [];
  addEventListener('message', (event) => window.replies.push(event.data));
  window.send = (data, target = parent) => target.postMessage(data, '*');
}

// Appends a frame of inscription content from the API origin to `host` (the
// document, or a frame inside it), outside every view of the viewer.
async function addFrame(host, name, src, policy = policies.full) {
  const element = await host.evaluateHandle(([frameName, address, sandbox]) => new Promise((resolve) => {
    const frame = document.createElement('iframe');
    frame.name = frameName;
    frame.setAttribute('sandbox', sandbox);
    frame.onload = () => resolve(frame);
    frame.src = address;
    document.body.appendChild(frame);
  }), [name, src, policy]);
  const frame = await element.contentFrame();
  await element.dispose();
  await frame.evaluate(recordReplies);
  return frame;
}

const replies = (frame) => frame.evaluate(
  () => window.replies.map((reply) => ({ ...reply, keys: Object.keys(reply) })));

async function replyTo(frame, requestId) {
  // Polled by time: the browser holds back animation frames of off-screen cross-origin frames.
  const handle = await frame.waitForFunction(
    (id) => window.replies.find((reply) => reply && reply.requestId === id), requestId, { polling: 50 });
  const reply = await handle.evaluate((value) => ({ ...value, keys: Object.keys(value) }));
  await handle.dispose();
  return reply;
}

async function ask(frame, data) {
  await frame.evaluate((message) => window.send(message), data);
  return replyTo(frame, data.requestId);
}

const calls = (page) => page.evaluate(() => window.wallet.calls);

// Shows a new controller (and so a new bridge) and waits until it is in the document.
async function showController(viewer, input = inscription) {
  await viewer.page.evaluate(() => document.querySelectorAll('.velkor-viewer').forEach((node) => {
    node.dataset.walletTestOld = '1';
  }));
  await viewer.submit(input);
  await viewer.page.waitForSelector('.velkor-viewer:not([data-wallet-test-old])', { state: 'attached' });
}

// Replies as the frames see them, with their keys in order.
const failure = (type, requestId, error) => ({
  type, requestId, ok: false, error, keys: ['type', 'requestId', 'ok', 'error'],
});
const success = (type, requestId, result) => ({
  type, requestId, ok: true, result, keys: ['type', 'requestId', 'ok', 'result'],
});

describe('wallet bridge', () => {
  let stack;
  let viewer;
  let page;
  let frame;
  let frameAddress;

  viewerOnSampleApi(async (started) => {
    ({ stack, viewer } = started);
    page = viewer.page;
    frameAddress = `${stack.apiBase}/api/inscription/${inscription}?viewer=1&embed=1`;
    frame = await addFrame(page.mainFrame(), 'asker', frameAddress);
  }, { initScript: installWallet });

  const reset = async (setup = () => {}) => {
    await page.evaluate(() => window.wallet.clear());
    await page.evaluate(setup);
    await frame.evaluate(() => { window.replies.length = 0; });
  };

  test('no controller shown yet: no answer; once shown, the page provider answers', async () => {
    await frame.evaluate((message) => window.send(message), connect('early'));
    await page.waitForTimeout(300);
    assert.deepEqual(await replies(frame), []);
    assert.deepEqual(await calls(page), []);

    await showController(viewer);
    assert.deepEqual(await ask(frame, connect('c1')),
      success('velkor:wallet-connect-result', 'c1', { from: 'bitcoin', method: 'getAccounts' }));
    assert.deepEqual(await calls(page), [{
      provider: 'bitcoin',
      method: 'getAccounts',
      params: { purposes: ['payment', 'ordinals'], message: 'Connect to Velkor Machine' },
    }]);
    assert.deepEqual((await replies(frame)).map((reply) => reply.requestId), ['c1']);
  });

  test('provider lookup, anew for every message', async () => {
    const cases = [
      { name: 'both present', setup: () => window.wallet.use('bitcoin') || window.wallet.useXverse(), from: 'bitcoin' },
      { name: 'only Xverse', setup: () => window.wallet.useXverse(), from: 'xverse' },
      { name: 'BitcoinProvider not true-ish', setup: () => {
        window.BitcoinProvider = 0;
        window.wallet.useXverse();
      }, from: 'xverse' },
      { name: 'none', setup: () => {}, error: noProvider },
      { name: 'XverseProviders without a provider', setup: () => { window.XverseProviders = {}; }, error: noProvider },
      { name: 'provider without request', setup: () => { window.BitcoinProvider = { connect() {} }; },
        error: noProvider },
      { name: 'request that is no function', setup: () => { window.BitcoinProvider = { request: 'getAccounts' }; },
        error: noProvider },
      // The first true-ish provider is the one; a broken one is not skipped for the next.
      { name: 'BitcoinProvider without request before Xverse', setup: () => {
        window.BitcoinProvider = {};
        window.wallet.useXverse();
      }, error: noProvider },
      { name: 'lookup that throws', setup: () => {
        Object.defineProperty(window, 'BitcoinProvider', { configurable: true, get() { throw new Error('locked'); } });
      }, error: noProvider },
    ];
    for (const [index, c] of cases.entries()) {
      await reset(c.setup);
      for (const [kind, message, type] of [
        ['connect', connect, 'velkor:wallet-connect-result'], ['sign', sign, 'velkor:wallet-sign-psbt-result']]) {
        const id = `${kind}-${index}`;
        const reply = await ask(frame, message(id, { psbt: 'cHNidP8=' }));
        const method = kind === 'connect' ? 'getAccounts' : 'signPsbt';
        const expected = c.error ? failure(type, id, c.error) : success(type, id, { from: c.from, method });
        assert.deepEqual(reply, expected, `${c.name}, ${kind}`);
      }
      assert.equal((await calls(page)).length, c.error ? 0 : 2, c.name);
    }
    await page.evaluate(() => { delete window.BitcoinProvider; });
  });

  test('sign params: trimmed PSBT, signInputs only when present and not null, broadcast always false', async () => {
    await reset(() => window.wallet.use('bitcoin'));
    const cases = [
      { sent: { psbt: ' \n\tcHNidP8=\r\n ' }, params: { psbt: 'cHNidP8=', broadcast: false } },
      { sent: { psbt: 'cHNidP8=', signInputs: null }, params: { psbt: 'cHNidP8=', broadcast: false } },
      { sent: { psbt: 'cHNidP8=', signInputs: undefined }, params: { psbt: 'cHNidP8=', broadcast: false } },
      { sent: { psbt: 'cHNidP8=', broadcast: true }, params: { psbt: 'cHNidP8=', broadcast: false } },
      { sent: { psbt: 'cHNidP8=', broadcast: 'yes', signInputs: { bc1qaddress: [0, 2] } },
        params: { psbt: 'cHNidP8=', signInputs: { bc1qaddress: [0, 2] }, broadcast: false } },
      { sent: { psbt: 'cHNidP8=', signInputs: false },
        params: { psbt: 'cHNidP8=', signInputs: false, broadcast: false } },
      { sent: { psbt: 'cHNidP8=', signInputs: 0 }, params: { psbt: 'cHNidP8=', signInputs: 0, broadcast: false } },
    ];
    for (const [index, c] of cases.entries()) {
      const id = `s${index}`;
      assert.equal((await ask(frame, sign(id, c.sent))).ok, true, id);
      const [call] = await page.evaluate(() => window.wallet.calls.splice(0).map((entry) => ({
        method: entry.method, params: entry.params, keys: Object.keys(entry.params),
      })));
      const expected = { method: 'signPsbt', params: c.params, keys: Object.keys(c.params) };
      assert.deepEqual(call, expected, JSON.stringify(c.sent));
    }

    // signInputs reaches the provider as the value the frame sent, not as its JSON.
    await frame.evaluate(() => window.send({
      type: 'velkor:wallet-sign-psbt', requestId: 'typed', psbt: 'cHNidP8=',
      signInputs: { bytes: new Uint8Array([1, 2]), when: new Date(7), missing: undefined },
    }));
    await replyTo(frame, 'typed');
    assert.deepEqual(await page.evaluate(() => {
      const { signInputs } = window.wallet.calls[0].params;
      return [signInputs.bytes instanceof Uint8Array, signInputs.when instanceof Date, 'missing' in signInputs];
    }), [true, true, true]);
  });

  test('Missing PSBT, after the provider check', async () => {
    await reset();
    assert.deepEqual(await ask(frame, sign('no-provider-no-psbt')),
      failure('velkor:wallet-sign-psbt-result', 'no-provider-no-psbt', noProvider));
    await reset(() => window.wallet.use('bitcoin'));
    const psbts = [undefined, null, '', '  \n\t ', '\u00a0\u2003', 42, true, ['cHNidP8='], { psbt: 'cHNidP8=' }];
    for (const [index, psbt] of psbts.entries()) {
      assert.deepEqual(await ask(frame, sign(`m${index}`, { psbt })),
        failure('velkor:wallet-sign-psbt-result', `m${index}`, 'Missing PSBT.'), JSON.stringify(psbt));
    }
    assert.deepEqual(await calls(page), []);
  });

  test('provider failures: their description, else the fixed text', async () => {
    const cases = [
      { name: 'rejects with a message', fail: () => Promise.reject(new Error('User declined')),
        error: 'User declined' },
      { name: 'throws with a message', fail: () => { throw new Error('Locked wallet'); }, error: 'Locked wallet' },
      { name: 'rejects with an empty message', fail: () => Promise.reject(new Error('')) },
      { name: 'rejects with a text', fail: () => Promise.reject('denied') },
      { name: 'rejects with nothing', fail: () => Promise.reject() },
      { name: 'throws null', fail: () => { throw null; } },
      { name: 'rejects with an object message', fail: () => Promise.reject({ message: 'Not now' }), error: 'Not now' },
    ];
    for (const [index, c] of cases.entries()) {
      await reset(`window.wallet.use('failing', ${c.fail})`);
      assert.deepEqual(await ask(frame, connect(`f${index}`)),
        failure('velkor:wallet-connect-result', `f${index}`, c.error ?? 'Wallet connection failed.'), c.name);
      assert.deepEqual(await ask(frame, sign(`g${index}`, { psbt: 'cHNidP8=' })),
        failure('velkor:wallet-sign-psbt-result', `g${index}`, c.error ?? 'PSBT signing failed.'), c.name);
    }
  });

  test('the result reaches the frame as the provider gave it', async () => {
    await reset(() => {
      window.wallet.use('rich', () => Promise.resolve({
        when: new Date(5), bytes: new Uint8Array([1, 2, 3]), big: 10n, nan: NaN, gone: undefined,
        pairs: new Map([['a', 1]]), addresses: [{ address: 'bc1p', purpose: 'ordinals' }],
      }));
    });
    await ask(frame, connect('rich'));
    assert.deepEqual(await frame.evaluate(() => {
      const { result } = window.replies[0];
      return {
        date: result.when instanceof Date && result.when.getTime(),
        bytes: result.bytes instanceof Uint8Array && [...result.bytes],
        big: typeof result.big,
        nan: Number.isNaN(result.nan),
        gone: 'gone' in result && result.gone === undefined,
        pairs: result.pairs instanceof Map && result.pairs.get('a'),
        addresses: result.addresses,
      };
    }), {
      date: 5, bytes: [1, 2, 3], big: 'bigint', nan: true, gone: true, pairs: 1,
      addresses: [{ address: 'bc1p', purpose: 'ordinals' }],
    });

    // A provider that answers with a plain value, not a promise, and with nothing at all.
    await reset(() => window.wallet.use('plain', () => 'signed-psbt'));
    assert.deepEqual(await ask(frame, sign('plain', { psbt: 'cHNidP8=' })),
      success('velkor:wallet-sign-psbt-result', 'plain', 'signed-psbt'));
    await reset(() => window.wallet.use('empty', () => Promise.resolve()));
    assert.deepEqual(await ask(frame, connect('empty')), success('velkor:wallet-connect-result', 'empty', undefined));
  });

  test('a result the browser cannot copy to the frame is answered as a failure', async () => {
    await reset(() => window.wallet.use('odd', () => Promise.resolve({ sign() {} })));
    const reply = await ask(frame, connect('uncopyable'));
    assert.deepEqual(reply.keys, ['type', 'requestId', 'ok', 'error']);
    assert.equal(reply.ok, false);
    assert.match(reply.error, /could not be cloned/);
  });

  test('messages that are no request get no answer and reach no provider', async () => {
    await reset(() => window.wallet.use('bitcoin'));
    const ignored = [
      'velkor:wallet-connect', ['velkor:wallet-connect', 'x'], null, undefined, 42, true,
      { type: 7, requestId: 'x' }, { type: ['velkor:wallet-connect'], requestId: 'x' },
      { type: 'velkor:wallet-disconnect', requestId: 'x' }, { type: 'velkor:wallet-connect-result', requestId: 'x' },
      { type: 'velkor:wallet-connect' }, connect(''), connect(7), connect(null), connect({ id: 'x' }), connect(['x']),
      sign(''), sign(0, { psbt: 'cHNidP8=' }), sign(false, { psbt: 'cHNidP8=' }),
    ];
    await frame.evaluate((messages) => {
      for (const message of messages) window.send(message);
      window.send(new Blob(['velkor:wallet-connect']));
      const huge = Object.fromEntries(Array.from({ length: 30000 }, (_, i) => [`k${i}`, i]));
      window.send(huge);
      // Arrays and huge objects that carry the fields are read like any object.
      const array = ['ignored'];
      array.type = 'velkor:wallet-connect';
      array.requestId = 'array';
      window.send(array);
      window.send({ ...huge, type: 'velkor:wallet-connect', requestId: 'huge' });
      const psbt = `  ${'A'.repeat(2 * 1024 * 1024)}\n`;
      window.send({ type: 'velkor:wallet-sign-psbt', requestId: 'big-psbt', psbt });
    }, ignored);
    await replyTo(frame, 'big-psbt');
    await page.waitForTimeout(200);
    assert.deepEqual((await replies(frame)).map((reply) => [reply.requestId, reply.ok]),
      [['array', true], ['huge', true], ['big-psbt', true]]);
    assert.deepEqual(await page.evaluate(() => window.wallet.calls.map((call) => call.params.psbt?.length ?? 0)),
      [0, 0, 2 * 1024 * 1024]);
  });

  test('senders that are no frame of the document get no answer', async () => {
    await reset(() => window.wallet.use('bitcoin'));
    await page.evaluate(() => {
      // Requests arrive here too; only replies count.
      window.ownReplies = [];
      window.recordOwnReplies = (event) => {
        if (/-result$/.test(event.data && event.data.type)) window.ownReplies.push(event.data);
      };
      window.addEventListener('message', window.recordOwnReplies);
      window.postMessage({ type: 'velkor:wallet-connect', requestId: 'own' }, '*');
    });
    // A frame inside a frame is a window of the page but no frame element of the document.
    const inner = await addFrame(frame, 'inner', frameAddress);
    await inner.evaluate(() => window.send({ type: 'velkor:wallet-connect', requestId: 'nested' }, top));
    // A synthetic event without a source window, and one naming a window that is no frame.
    await page.evaluate(() => {
      window.dispatchEvent(new MessageEvent('message', {
        data: { type: 'velkor:wallet-connect', requestId: 'sourceless' },
      }));
      window.dispatchEvent(new MessageEvent('message', {
        data: { type: 'velkor:wallet-connect', requestId: 'self' }, source: window,
      }));
    });
    assert.equal((await ask(frame, connect('control'))).ok, true);
    await page.waitForTimeout(300);
    assert.deepEqual(await inner.evaluate(() => window.replies), []);
    assert.deepEqual(await page.evaluate(() => {
      window.removeEventListener('message', window.recordOwnReplies);
      return window.ownReplies;
    }), []);
    assert.equal((await calls(page)).length, 1);
  });

  test('a message whose data throws when read is ignored', async () => {
    await reset(() => window.wallet.use('bitcoin'));
    await page.evaluate(() => {
      const data = new Proxy({}, { get() { throw new Error('trap'); } });
      const source = document.querySelector('iframe[name=asker]').contentWindow;
      window.dispatchEvent(new MessageEvent('message', { data, source }));
    });
    assert.equal((await ask(frame, connect('after-trap'))).ok, true);
    assert.deepEqual((await replies(frame)).map((reply) => reply.requestId), ['after-trap']);
  });

  test('concurrent requests are answered in the order their calls complete', async () => {
    await reset(() => window.wallet.use('slow', window.wallet.holds));
    const other = await addFrame(page.mainFrame(), 'other', frameAddress, policies.scriptsOnly);
    await frame.evaluate(() => window.send({ type: 'velkor:wallet-connect', requestId: 'a1' }));
    await other.evaluate(() => window.send({ type: 'velkor:wallet-sign-psbt', requestId: 'b1', psbt: 'cHNidP8=' }));
    await frame.evaluate(() => window.send({ type: 'velkor:wallet-sign-psbt', requestId: 'a2', psbt: 'cHNidP8=' }));
    await page.waitForFunction(() => window.wallet.held.length === 3);
    const answered = async () => [...(await replies(frame)), ...(await replies(other))].map((reply) => reply.requestId);
    assert.deepEqual(await answered(), []);

    await page.evaluate(() => window.wallet.held[2].resolve('a2-signed'));
    assert.deepEqual(await replyTo(frame, 'a2'), success('velkor:wallet-sign-psbt-result', 'a2', 'a2-signed'));
    await page.evaluate(() => window.wallet.held[1].reject(new Error('b1 refused')));
    assert.deepEqual(await replyTo(other, 'b1'), failure('velkor:wallet-sign-psbt-result', 'b1', 'b1 refused'));
    assert.deepEqual(await answered(), ['a2', 'b1']);
    await page.evaluate(() => window.wallet.held[0].resolve(['account']));
    assert.deepEqual(await replyTo(frame, 'a1'), success('velkor:wallet-connect-result', 'a1', ['account']));
    assert.deepEqual(await answered(), ['a2', 'a1', 'b1']);
  });

  test('a replaced controller takes its bridge along; calls still running are answered once', async () => {
    await reset(() => window.wallet.use('slow', window.wallet.holds));
    await frame.evaluate(() => window.send({ type: 'velkor:wallet-connect', requestId: 'running' }));
    await page.waitForFunction(() => window.wallet.held.length === 1);
    await showController(viewer, 'no-such-input');
    await showController(viewer);
    await page.evaluate(() => window.wallet.held[0].resolve('late'));
    assert.deepEqual(await replyTo(frame, 'running'), success('velkor:wallet-connect-result', 'running', 'late'));

    // One bridge after several controllers: one call and one reply per request.
    await page.evaluate(() => window.wallet.use('bitcoin'));
    assert.equal((await ask(frame, connect('single'))).ok, true);
    await page.waitForTimeout(200);
    assert.deepEqual((await replies(frame)).map((reply) => reply.requestId), ['running', 'single']);
    assert.equal((await calls(page)).length, 2);
  });

  test('a reply for a frame removed meanwhile is dropped quietly', async () => {
    await reset(() => window.wallet.use('slow', window.wallet.holds));
    const gone = await addFrame(page.mainFrame(), 'gone', frameAddress);
    await gone.evaluate(() => window.send({ type: 'velkor:wallet-connect', requestId: 'orphan' }));
    await page.waitForFunction(() => window.wallet.held.length === 1);
    await page.evaluate(() => document.querySelector('iframe[name=gone]').remove());
    await page.evaluate(() => window.wallet.held[0].resolve('nobody'));
    await page.evaluate(() => window.wallet.use('bitcoin'));
    assert.equal((await ask(frame, connect('still-there'))).ok, true);
  });

  test('a reply goes only to the inscription that asked, not to the next one its frame shows', async () => {
    const [first, second] = ['i0', 'i1'].map((index) => `2cc8fdd1fdd7bb53a1bf93e93098bc761bd4cc79845607039071254666ecfdd3${index}`);
    await reset(() => window.wallet.use('slow', window.wallet.holds));
    await showController(viewer, '2cc8fdd1fdd7bb53a1bf93e93098bc761bd4cc79845607039071254666ecfdd3:0');
    await page.click('.velkor-utxo-mode >> text=Single');
    const shown = async (id) => {
      const element = await page.waitForSelector(`.velkor-utxo iframe[title="${id}"]`);
      const content = await element.contentFrame();
      await content.waitForFunction(() => document.readyState === 'complete');
      await content.evaluate(recordReplies);
      return { element, content };
    };
    const asking = await shown(first);
    await asking.content.evaluate(() => window.send({ type: 'velkor:wallet-sign-psbt', requestId: 'late', psbt: 'cHNidP8=' }));
    await page.waitForFunction(() => window.wallet.held.length === 1);

    // The single view keeps its frame element and points it at the next inscription.
    await page.click('.velkor-utxo-mode >> text=Next');
    const next = await shown(second);
    assert.ok(await next.element.evaluate((frame, old) => frame === old, asking.element));
    await page.evaluate(() => window.wallet.held[0].resolve('signed-for-the-first'));
    await page.waitForTimeout(300);
    assert.deepEqual(await replies(next.content), []);

    // The frame's own requests are answered as before.
    await page.evaluate(() => window.wallet.use('bitcoin'));
    assert.deepEqual(await ask(next.content, connect('own')),
      success('velkor:wallet-connect-result', 'own', { from: 'bitcoin', method: 'getAccounts' }));
  });

  test('the page raised no error', () => {
    // Failed resolves log failed loads; the harness's storage seeding cannot run in opaque frames.
    const expected = /Failed to load resource|Failed to read the 'sessionStorage' property/;
    assert.deepEqual(viewer.errors.filter((error) => !expected.test(error)), []);
  });
});
