// The WebView2 bridge script's own checks, run as WebView2 runs it: in the page's world of every document and
// frame, with window.chrome.webview as the channel. Documents other than the app's top frame get no bridge.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';

const scriptText = readFileSync(new URL('../../src/win32/bridge_script.js', import.meta.url), 'utf8');

// A document with the given origin, in the top frame or a frame; the channel records what the script posts.
function documentAt(origin, {top = true, channel = true} = {}) {
  const document = new EventTarget();
  const attributes = new Map();
  document.documentElement = {setAttribute: (name, value) => attributes.set(name, value)};
  const webview = new EventTarget();
  const posted = [];
  webview.postMessage = (message) => posted.push(message);
  const window = {location: {origin}, chrome: channel ? {webview} : undefined};
  window.top = top ? window : {};
  const events = [];
  for (const name of ['velkor:host-response', 'velkor:host-launch']) {
    document.addEventListener(name, (event) => events.push([name, event.detail]));
  }
  new Function('window', 'document', `(${scriptText})('velkor://app');`)(window, document);
  const hostSends = (data) => webview.dispatchEvent(Object.assign(new Event('message'), {data}));
  const pageRequests = (detail) => document.dispatchEvent(new CustomEvent('velkor:host-request', {detail}));
  return {attributes, posted, events, hostSends, pageRequests};
}

test('the app document in the top frame is marked and relays requests as they are', () => {
  const page = documentAt('velkor://app');
  assert.equal(page.attributes.get('data-velkor-host'), '1');
  page.pageRequests('{"id":1,"method":"window.minimize","params":{"window":"main"}}');
  assert.deepEqual(page.posted, ['{"id":1,"method":"window.minimize","params":{"window":"main"}}']);
});

test('requests that are not JSON text are refused in the page, never posted', () => {
  const page = documentAt('velkor://app');
  for (const detail of [{id: 2}, 42, null, undefined]) page.pageRequests(detail);
  assert.deepEqual(page.posted, []);
  assert.equal(page.events.length, 4);
  for (const [name, detail] of page.events) {
    assert.equal(name, 'velkor:host-response');
    assert.deepEqual(JSON.parse(detail), {id: null, ok: false, error: 'request must be a JSON text'});
  }
});

test('answers and later starts come back as the events the document listens to, with JSON text', () => {
  const page = documentAt('velkor://app');
  page.hostSends({response: {id: 3, ok: true, result: {maximized: false}}});
  page.hostSends({launch: {input: 'bc1qexample', apiBaseUrl: null}});
  page.hostSends('not an object');
  page.hostSends(null);
  page.hostSends({unrelated: true});
  assert.deepEqual(page.events, [
    ['velkor:host-response', '{"id":3,"ok":true,"result":{"maximized":false}}'],
    ['velkor:host-launch', '{"input":"bc1qexample","apiBaseUrl":null}'],
  ]);
});

test('frames and documents of other origins get no bridge at all', () => {
  for (const [origin, top] of [
    ['velkor://app', false],  // the app's document framed by content
    ['https://api.example', true],  // content navigated to in the top frame
    ['https://api.example', false],
    ['null', false],  // a sandboxed frame
    ['velkor://app.example', true],
  ]) {
    const page = documentAt(origin, {top});
    page.pageRequests('{"id":4,"method":"token.get","params":{}}');
    page.hostSends({response: {id: 4, ok: true, result: 'secret'}});
    assert.equal(page.attributes.size, 0, `${origin} top=${top}`);
    assert.deepEqual(page.posted, [], `${origin} top=${top}`);
    assert.deepEqual(page.events, [], `${origin} top=${top}`);
  }
});

test('without WebView2 the document sees no host', () => {
  const page = documentAt('velkor://app', {channel: false});
  page.pageRequests('{"id":5}');
  assert.equal(page.attributes.size, 0);
  assert.deepEqual(page.events, []);
});
