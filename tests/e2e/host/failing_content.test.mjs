// Content that misbehaves cannot take the window down: a frame that stops answering brings the host's
// not-responding bar, whose Stop it (or its own timeout) stops the web process; a frame that takes memory without
// end goes over the web process's limit; a web process killed from outside ends. Each time the document comes
// back with a notice of what happened, the input in its search field and nothing requested on its own, and what
// the user types next reaches the API. Real window, real WebKit, the sample API's failing-content fixtures.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { test } from 'node:test';
import { promisify } from 'node:util';

import { frozen, frozenInGrid, memoryHog } from './failing-content.mjs';
import { delay, until, viewerOnSampleApi } from './harness.mjs';
import { namedDescendants } from './process-memory.mjs';

const plain = '2ed118db6eaef7e4a1b93a98bbf566919865d4a19245244ca25df2591fe8a06ai0';
const trio = '2cc8fdd1fdd7bb53a1bf93e93098bc761bd4cc79845607039071254666ecfdd3:0';
const again = ' It happened again within 10 seconds of the last restart.';

let desktop;
let stack;
let host;

// A lower memory limit than the product's, so that the memory hog reaches it in seconds.
viewerOnSampleApi((started) => ({ stack, desktop, host } = started),
  { extraEnv: { VELKOR_CONTENT_MEMORY_LIMIT_MIB: '768' } });

// How often the test build said the bar appeared ("warning-shown") or went ("warning-hidden").
const said = (line) => host.output().split('\n').filter((text) => text.trim() === line).length;
const barShown = () => said('warning-shown') > said('warning-hidden');

// The colour of the window's top left corner as the screen shows it: the bar's while it is there, the toolbar's
// otherwise.
const corner = async () => (await promisify(execFile)('import',
  ['-window', await host.windowId(), '-crop', '1x1+4+4', '-depth', '8', 'txt:-'], { env: desktop.env })).stdout
  .match(/#[0-9A-F]{6}/i)[0];

// Shows `input` as a user does; nothing here waits on the document afterwards, which may stop answering.
async function view(input) {
  await host.eval(`const field = document.querySelector(".viewer-search input");
    field.value = "";
    field.dispatchEvent(new Event("input", { bubbles: true }));`);
  await host.type('.viewer-search input', input);
  await host.click('.viewer-primary-button');
}

// The input as the notice names it, between bidi isolate marks.
const isolated = (input) => `\u2068${input}\u2069`;

// The restarted document shows `notice` on its stage. WebKit ended the WebDriver session with the web process.
const restartedWith = (notice) => until(async () => {
  try {
    return (await host.eval('return document.querySelector(".viewer-restart-notice")?.textContent ?? null')) === notice;
  } catch (error) {
    if (String(error.message).includes('invalid session id')) await host.newSession();
    throw error;
  }
}, { timeoutMs: 60000, intervalMs: 250, what: `the notice "${notice}"` });

const requestsFor = async (text) =>
  (await stack.requests()).filter((request) => decodeURIComponent(request.target).includes(text));

// The search field holds `input` with the focus, and after a while still nothing of it was requested.
async function readyWith(input) {
  const field = await host.eval(`const field = document.querySelector(".viewer-search input");
    return [field.value, document.activeElement === field, !!document.querySelector(".velkor-viewer")];`);
  assert.deepEqual(field, [input, true, false]);
  await delay(1500);
  assert.deepEqual(await requestsFor(input), []);
}

// What the user types next reaches the API.
async function typedInputReachesTheApi(input) {
  await view(input);
  await until(async () => (await requestsFor(`/api/viewer/resolve?input=${input}`)).length === 1,
    { what: `the resolve request of ${input}` });
}

test('a frame that stops answering: the bar, Wait, the bar again, Stop it, and the document back', async () => {
  const toolbar = await corner();
  await view(frozen);
  await until(async () => said('warning-shown') === 1, { timeoutMs: 20000, what: 'the bar' });
  await until(async () => (await corner()) !== toolbar, { what: 'the bar on screen' });
  await host.keys('alt+w');
  await until(async () => !barShown(), { what: 'the bar to go on Wait' });
  await until(async () => said('warning-shown') === 2, { timeoutMs: 20000, what: 'the bar after the wait' });

  await stack.clearRequests();
  await host.keys('alt+s');
  await restartedWith(`The content of ${isolated(frozen)} stopped responding and was stopped.`);
  assert.equal(barShown(), false);
  await until(async () => (await corner()) === toolbar, { what: 'the bar to leave the screen' });
  await readyWith(frozen);
  await typedInputReachesTheApi(trio);
});

test('a frozen frame among others, the bar left unanswered: the content is stopped all the same', async () => {
  const bars = said('warning-shown');
  await view(frozenInGrid);
  await until(async () => said('warning-shown') === bars + 1, { timeoutMs: 20000, what: 'the bar' });
  await stack.clearRequests();
  await restartedWith(`The content of ${isolated(frozenInGrid)} stopped responding and was stopped.`);
  assert.equal(barShown(), false);
  await readyWith(frozenInGrid);
  await typedInputReachesTheApi(plain);
});

test('a frame that takes memory without end: its process is stopped at the limit', async () => {
  await view(memoryHog);
  await until(async () => (await requestsFor(`/api/inscription/${memoryHog}?viewer=1`)).length === 1,
    { what: 'the frame' });
  await stack.clearRequests();
  await restartedWith(`The content of ${isolated(memoryHog)} used too much memory and was stopped.`);
  await readyWith(memoryHog);
  await typedInputReachesTheApi(trio);
});

test('a web process killed from outside: the document comes back as the user had it, twice in a row', async () => {
  await view(plain);
  await host.waitFor('return !!document.querySelector(".velkor-viewer iframe")', { timeoutMs: 15000 });
  await host.click('.viewer-icon-button[title="Toggle content info"]');
  const kept = () => host.eval(`return [!!document.querySelector(".viewer-info-panel"),
    localStorage.getItem("velkor:viewer-api-base-url"), JSON.parse(localStorage.getItem("velkor:recent-inputs"))[0]]`);
  const before = await kept();
  assert.deepEqual(before, [false, stack.apiBase, plain]);

  const kill = async () => {
    const web = (await namedDescendants(host.process.pid)).filter(({ name }) => name.startsWith('WebKitWebProc'));
    assert.ok(web.length > 0);
    for (const { pid } of web) process.kill(pid, 'SIGKILL');
  };
  await stack.clearRequests();
  await kill();
  await restartedWith('The view stopped unexpectedly and was restarted.');
  assert.deepEqual(await kept(), before);
  // At once again: the loop guard says so, and the document still comes back.
  await kill();
  await restartedWith(`The view stopped unexpectedly and was restarted.${again}`);
  assert.deepEqual(await kept(), before);
  await readyWith(plain);
  await typedInputReachesTheApi(trio);
});
