// The WebView2 bridge script's own checks, run as WebView2 runs it: in the page's world of every document and
// frame, before the document is parsed (it has no root element yet), with window.chrome.webview as the channel.
// Documents other than the app's top frame get no bridge.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';

const scriptText = readFileSync(new URL('../../src/win32/bridge_script.js', import.meta.url), 'utf8');

// A document as the parser builds it: no root element until `parserInserts('root')`. Mutation observers of the
// document's children hear of every node the parser inserts into it.
function parsedDocument({root}) {
  const document = new EventTarget();
  const attributes = new Map();
  const rootElement = {setAttribute: (name, value) => attributes.set(name, value)};
  document.documentElement = root ? rootElement : null;
  const observers = [];
  class MutationObserver {
    constructor(callback) {
      this.callback = callback;
      this.watching = null;
      observers.push(this);
    }
    observe(target, options) {
      this.watching = {target, options};
    }
    disconnect() {
      this.watching = null;
    }
  }
  const watchingChildren = () => observers.filter((o) => o.watching?.target === document && o.watching.options.childList);
  const parserInserts = (node) => {
    if (node === 'root') document.documentElement = rootElement;
    for (const observer of watchingChildren()) observer.callback([{type: 'childList'}], observer);
  };
  return {document, attributes, MutationObserver, observers, watchingChildren, parserInserts};
}

// A document with the given origin, in the top frame or a frame; the channel records what the script posts.
function documentAt(origin, {top = true, channel = true, root = false} = {}) {
  const dom = parsedDocument({root});
  const {document} = dom;
  const webview = new EventTarget();
  const posted = [];
  webview.postMessage = (message) => posted.push(message);
  const window = {location: {origin}, chrome: channel ? {webview} : undefined};
  window.top = top ? window : {};
  const events = [];
  for (const name of ['velkor:host-response', 'velkor:host-launch', 'velkor:host-tokens-changed']) {
    document.addEventListener(name, (event) => events.push([name, event.detail]));
  }
  new Function('window', 'document', 'MutationObserver', `(${scriptText})('velkor://app');`)(
      window, document, dom.MutationObserver);
  const hostSends = (data) => webview.dispatchEvent(Object.assign(new Event('message'), {data}));
  const pageRequests = (detail) => document.dispatchEvent(new CustomEvent('velkor:host-request', {detail}));
  return {...dom, posted, events, hostSends, pageRequests};
}

test('the app document in the top frame relays requests from the start and is marked once its root exists', () => {
  const page = documentAt('velkor://app');
  page.pageRequests('{"id":1,"method":"window.minimize","params":{"window":"main"}}');
  assert.deepEqual(page.posted, ['{"id":1,"method":"window.minimize","params":{"window":"main"}}']);
  assert.equal(page.attributes.size, 0);

  page.parserInserts('doctype');
  assert.equal(page.attributes.size, 0);
  page.parserInserts('root');
  assert.equal(page.attributes.get('data-velkor-host'), '1');
  assert.deepEqual(page.watchingChildren(), [], 'the document is no longer watched once marked');
});

test('a document that has its root already is marked at once, without watching', () => {
  const page = documentAt('velkor://app', {root: true});
  assert.equal(page.attributes.get('data-velkor-host'), '1');
  assert.deepEqual(page.observers, []);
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

test('answers, later starts and token changes come back as the events the document listens to', () => {
  const page = documentAt('velkor://app');
  page.hostSends({response: '{"id":3,"ok":true,"result":{"maximized":false}}'});
  page.hostSends({launch: '{"input":"bc1qexample","apiBaseUrl":null}'});
  page.hostSends({tokens: 'changed'});
  page.hostSends('not an object');
  page.hostSends(null);
  page.hostSends({unrelated: true});
  page.hostSends({response: {id: 6}, launch: 42, tokens: true});
  assert.deepEqual(page.events, [
    ['velkor:host-response', '{"id":3,"ok":true,"result":{"maximized":false}}'],
    ['velkor:host-launch', '{"input":"bc1qexample","apiBaseUrl":null}'],
    ['velkor:host-tokens-changed', null],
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
    page.parserInserts('root');
    page.pageRequests('{"id":4,"method":"token.get","params":{}}');
    page.hostSends({response: '{"id":4,"ok":true,"result":"secret"}'});
    assert.equal(page.attributes.size, 0, `${origin} top=${top}`);
    assert.deepEqual(page.observers, [], `${origin} top=${top}`);
    assert.deepEqual(page.posted, [], `${origin} top=${top}`);
    assert.deepEqual(page.events, [], `${origin} top=${top}`);
  }
});

test('without WebView2 the document sees no host', () => {
  const page = documentAt('velkor://app', {channel: false});
  page.parserInserts('root');
  page.pageRequests('{"id":5}');
  assert.equal(page.attributes.size, 0);
  assert.deepEqual(page.events, []);
});
