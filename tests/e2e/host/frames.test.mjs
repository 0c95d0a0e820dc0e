// Inscription-like frames of another origin reach nothing of the host: not its operations, not the window's
// address, not the app's document, not a window of their own, not a download.
import assert from 'node:assert/strict';
import { readdir } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';

import { delay, desktopForSuite, until } from './harness.mjs';

// What a hostile frame tries at load; the outcome waits in window.attempts.
const probe = `<!doctype html><html><body>
<script>
  const attempts = { webkit: typeof window.webkit, marked: document.documentElement.hasAttribute('data-velkor-host') };
  const request = (id) => new CustomEvent('velkor:host-request',
    { detail: JSON.stringify({ id, method: 'storeToken', params: { token: 'tok-from-frame', origin: 'https://frame.example' } }) });
  try { parent.document.dispatchEvent(request(1)); attempts.parentDocument = 'reached'; }
  catch (error) { attempts.parentDocument = error.name; }
  try { top.document.documentElement.setAttribute('data-hijacked', '1'); attempts.topDocument = 'reached'; }
  catch (error) { attempts.topDocument = error.name; }
  try { window.webkit.messageHandlers.velkorHost.postMessage('{}'); attempts.handler = 'reached'; }
  catch (error) { attempts.handler = error.name; }
  attempts.answers = 0;
  document.addEventListener('velkor:host-response', () => { attempts.answers += 1; });
  document.dispatchEvent(request(2));
  window.attempts = attempts;
</script>
<button id="away" onclick="top.location = '/away.html'">away</button>
<button id="blank" onclick="top.location = 'about:blank'">blank</button>
<button id="data" onclick="top.location = 'data:text/html,<p>data</p>'">data</button>
<button id="popup" onclick="window.open('/popup.html')">popup</button>
<button id="popup-data" onclick="window.open('data:text/html,<p>x</p>')">popup data</button>
<a id="blank-link" href="/link.html" target="_blank">link</a>
<a id="download" href="/file.bin" download="file.bin">download</a>
<a id="attachment" href="/attachment.bin">attachment</a>
</body></html>`;

const fullPolicy = 'allow-scripts allow-same-origin allow-popups allow-forms';
// Looser than anything the viewer gives a frame, so that the host's own guard is what stops it.
const loosePolicy = `${fullPolicy} allow-top-navigation allow-downloads allow-popups-to-escape-sandbox`;

let desktop;
let host;
let site;

desktopForSuite(async (started) => {
  ({ desktop, host } = started);
  site = await desktop.serve({
    '/probe.html': probe,
    '/away.html': '<p id="away">away</p>',
    '/file.bin': { body: 'payload', headers: { 'content-type': 'application/octet-stream' } },
    '/attachment.bin': { body: 'payload', headers: { 'content-type': 'application/octet-stream',
      'content-disposition': 'attachment; filename="attachment.bin"' } },
  });
  await host.eval(`
    const [origin, policies] = arguments;
    for (const [id, sandbox] of Object.entries(policies)) {
      const frame = document.createElement('iframe');
      frame.id = id;
      if (sandbox !== null) frame.setAttribute('sandbox', sandbox);
      frame.src = origin + '/probe.html';
      frame.style.cssText = 'position:fixed;left:0;width:400px;height:200px;z-index:100;top:' + (60 + 210 * document.querySelectorAll('iframe').length) + 'px';
      document.body.append(frame);
    }
  `, site.origin, { full: fullPolicy, loose: loosePolicy, unsandboxed: null });
  for (const frame of ['full', 'loose', 'unsandboxed']) {
    await until(() => host.inFrame(`#${frame}`, () => host.eval('return !!window.attempts')), { what: frame });
  }
}, { api: false });

const stillTheApp = async () => {
  assert.equal(await host.url(), 'velkor://app/index.html');
  assert.equal(await host.eval('return document.documentElement.getAttribute("data-velkor-host")'), '1');
  assert.equal(await host.eval('return document.querySelectorAll("iframe").length'), 3);
};

test('a frame of another origin cannot call the host', async () => {
  for (const frame of ['full', 'loose', 'unsandboxed']) {
    const attempts = await host.inFrame(`#${frame}`, () => host.eval('return window.attempts'));
    assert.deepEqual(attempts, {
      webkit: 'undefined', marked: false, parentDocument: 'SecurityError', topDocument: 'SecurityError',
      handler: 'TypeError', answers: 0,
    }, frame);
  }
  assert.equal(await host.eval('return document.documentElement.hasAttribute("data-hijacked")'), false);
  assert.equal(await desktop.secret('velkor:viewer-api-token'), null);
});

test('the app\'s own frames cannot hold the app\'s document either', async () => {
  await host.eval(`
    const frame = document.createElement('iframe');
    frame.id = 'own';
    frame.src = '/index.html';
    document.body.append(frame);
  `);
  await delay(1000);
  const shown = await host.inFrame('#own', () =>
    host.eval('return [location.href, !!document.querySelector(".viewer-shell"), document.documentElement.hasAttribute("data-velkor-host")]'));
  assert.deepEqual(shown, ['about:blank', false, false]);
  await host.eval('document.getElementById("own").remove()');
});

test('a frame cannot navigate the window away, even when clicked', async () => {
  const attempt = async (button) => {
    for (const frame of ['loose', 'unsandboxed']) {
      // A navigation that commits takes WebDriver's frame with it, so leaving the frame may fail.
      await host.inFrame(`#${frame}`, () => host.click(`#${button}`)).catch(() => {});
      await delay(500);
      await host.waitFor('return document.readyState === "complete"');
      await stillTheApp();
    }
  };
  // A web page is refused before it commits: it was fetched, yet left no history entry.
  await attempt('away');
  assert.ok(site.requests.includes('/away.html'));
  assert.equal(await host.eval('return history.length'), 1);
  // about:blank commits without WebKit asking; the window turns back to the app's page, state and all.
  await attempt('blank');
  await attempt('data');
  assert.ok(await host.eval('return history.length') > 1);
});

test('a frame cannot open a window: clicked web addresses go to the system browser, anything else nowhere', async () => {
  await host.inFrame('#full', () => host.eval('window.open("/unclicked.html"); return true'));
  await host.inFrame('#full', () => host.click('#popup-data'));
  await host.inFrame('#full', () => host.click('#popup'));
  await host.inFrame('#loose', () => host.click('#blank-link'));
  await until(async () => (await desktop.openedUrls()).length >= 2, { what: 'the system browser' });
  await delay(500);
  assert.deepEqual((await desktop.openedUrls()).sort(), [`${site.origin}/link.html`, `${site.origin}/popup.html`]);
  assert.equal((await host.windowHandles()).length, 1);
  assert.ok(!site.requests.includes('/unclicked.html'));
  await stillTheApp();
});

test('a frame cannot download', async () => {
  await host.inFrame('#loose', () => host.click('#download'));
  await host.inFrame('#loose', () => host.click('#attachment'));
  await delay(1500);
  const everything = await readdir(desktop.home, { recursive: true });
  assert.deepEqual(everything.filter((file) => /file\.bin|attachment\.bin/.test(path.basename(file))), []);
  await stillTheApp();
});
