// Shared harness of the browser suites: starts the sample API (serving the built document on a second origin)
// and opens the document in Chromium with the custom provider pointed at that API.
//
//   viewerOnSampleApi((s) => ({ stack, viewer } = s));   // a suite's usual setup, closed after it
//                                                       // ({ runtime: true, viewport, api: { latencyMs } }: options)
//   sampleApiForSuite((s) => ({ stack } = s));           // the API alone, for suites that open their own pages
//   const viewer = await openViewer(stack, { viewport: { width: 1200, height: 800 } });
//   await viewer.submit('<input>');                      // types into the toolbar and presses View
//   await stack.requests();                              // what the API received, in order
//   await viewer.close();
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

import { startStack } from '../sample-api.mjs';
import { forSuite } from '../suite.mjs';

const chromiumArgs = [
  '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--no-first-run', '--disable-sync', '--disable-quic',
];

// The page shows the shell's first view, drawn at build time, before its module runs; the module has taken
// the page over once the view runtime has given the shell a node id. Run in the page.
export const moduleReady = () => document.querySelector('.viewer-shell')?.__velkorId !== undefined;

// A fresh Chromium profile with one page that records page errors and console errors, each also
// with the address of the document or script it came from (`sourcedErrors`), and the policy violations
// of the page's own document: each breach of its Content Security Policy fails close() unless a test
// took it with takeViolations(). `spki`: the hash of a test certificate's key (an HTTP/2 front's), trusted by this
// browser alone.
export async function launchPage({ viewport = { width: 1200, height: 800 }, spki } = {}) {
  const profile = await mkdtemp(path.join(tmpdir(), 'velkor-e2e-'));
  const args = spki ? [...chromiumArgs, `--ignore-certificate-errors-spki-list=${spki}`] : chromiumArgs;
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium', args, viewport, headless: true,
  });
  const page = context.pages()[0] || (await context.newPage());
  const errors = [];
  const sourcedErrors = [];
  const violations = [];
  const ownDocument = (url) => {
    try {
      return new URL(url).origin === new URL(page.mainFrame().url()).origin;
    } catch {
      return false;
    }
  };
  context.on('weberror', (webError) => {
    errors.push(String(webError.error()));
    sourcedErrors.push({ text: String(webError.error()), url: webError.location()?.url ?? '' });
  });
  page.on('console', (message) => {
    if (/Content Security Policy/i.test(message.text()) && ownDocument(message.location().url)) {
      violations.push(message.text());
      return;
    }
    // Inscription frames are denied sensors and the like on purpose; a library in one (p5.js listens for
    // device motion) makes the browser log each refusal, at whatever moment the frame's script gets to it.
    if (/^Permissions policy violation/.test(message.text()) && !ownDocument(message.location().url)) return;
    // The browser logs failed loads on its own; the fixtures answer 404 and 500 on purpose.
    if (message.type() !== 'error' || message.text().startsWith('Failed to load resource')) return;
    errors.push(message.text());
    sourcedErrors.push({ text: message.text(), url: message.location().url ?? '' });
  });
  await context.exposeBinding('velkorPolicyViolation', ({ frame }, report) => {
    if (frame === page.mainFrame()) violations.push(report);
  });
  await context.addInitScript(() => document.addEventListener('securitypolicyviolation', (event) => {
    window.velkorPolicyViolation?.(`${event.effectiveDirective} refused ${event.blockedURI || 'inline'}`);
  }));
  return {
    page,
    errors,
    sourcedErrors,
    takeViolations: () => violations.splice(0),
    async close() {
      await context.close();
      await rm(profile, { recursive: true, force: true });
      assert.deepEqual(violations, [], 'the document breached its own Content Security Policy');
    },
  };
}

// Inscription frames enter the document after their boxes, the first at once and the others a task later:
// true once every frame box on the stage holds its frame. Run in the page.
export const framesIn = () => !document.querySelector(
  '.velkor-grid-cell:not(:has(iframe)), .velkor-composition-slot:not(:has(iframe)), ' +
  '.velkor-inscription-frame:not(:has(iframe))');

// The setup most suites share: before their tests, a sample API (`api`: startStack's options) and the document
// open on it (the other options: openViewer's); after them, both closed. `started` receives { stack, viewer }.
export function viewerOnSampleApi(started, { api = {}, ...open } = {}) {
  forSuite(async (keep) => {
    const stack = keep(await startStack(api));
    return { stack, viewer: keep(await openViewer(stack, open), (viewer) => viewer.close()) };
  }, started);
}

// For suites that open their own pages: the sample API alone, from before their tests to after them.
export function sampleApiForSuite(started, options = {}) {
  forSuite(async (keep) => ({ stack: keep(await startStack(options)) }), started);
}

// Opens the document. `storage` entries are put into local storage before the document starts; by default the
// custom provider points at the sample API, with the runtime switch stored as `runtime` says (unset: not stored).
export async function openViewer(stack, {
  viewport = { width: 1200, height: 800 }, storage, runtime, query = '', initScript,
} = {}) {
  const browser = await launchPage({ viewport, spki: stack.spki });
  const { page } = browser;
  const seeded = storage ?? {
    'velkor:viewer-api-provider': 'custom',
    'velkor:viewer-api-base-url': stack.apiBase,
    ...(runtime === undefined ? {} : { 'velkor:runtime-enabled': runtime ? '1' : '0' }),
  };
  await page.addInitScript((entries) => {
    // Only the document itself: inscription frames are sandboxed and have no storage.
    if (window.top !== window || sessionStorage.getItem('velkor-e2e-seeded')) return;
    sessionStorage.setItem('velkor-e2e-seeded', '1');
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, seeded);
  if (initScript) await page.addInitScript(initScript);
  await page.goto(`${stack.docOrigin}/${query ? `?${query}` : ''}`);
  await page.waitForFunction(moduleReady);
  return {
    ...browser,
    // Errors of the viewer itself: inscription content that logs errors inside its own frame, on the
    // API origin, is not the viewer's fault.
    appErrors: () => browser.sourcedErrors
      .filter(({ url }) => !url.startsWith(stack.apiBase))
      .map(({ text }) => text),
    async submit(input) {
      await page.fill('.viewer-search input', input);
      await page.click('.viewer-primary-button');
    },
    framesIn: () => page.waitForFunction(framesIn, null, { timeout: 15000 }),
  };
}
