// Soak of the real host window: 300 consecutive loads from the sample API, cycling through every input it
// resolves (grids, slabs, suitcases, albums, compositions and failures). Prints the resident memory of the
// host and of its web processes after 50 and after 300 loads, and fails on a page error of the document, a
// load that never settles or a crash. Refusals of the document's policy are counted, not failed: the hostile
// fixtures carry markup the policy is there to refuse (the browser suites fail the document's own breaches).
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

import { startStack } from '../sample-api.mjs';
import { failingInputs } from './failing-content.mjs';
import { sampleApiBinary } from '../paths.mjs';
import { delay, startDesktop } from './harness.mjs';
import { rssByName } from './process-memory.mjs';

const loads = 300;
const firstMark = 50;
const settleMs = 3000;
const growthGoal = 0.10;

// Every input the sample API resolves, but the one held back on purpose and the content that fails on purpose.
async function fixtureInputs() {
  const { stdout } = await promisify(execFile)(sampleApiBinary, ['--list-fixtures']);
  const section = stdout.split(/^resolve:$/m)[1].split(/^\S/m)[0];
  return section.split('\n').map((line) => line.trim()).filter((input) => input && input !== 'slow' && !failingInputs.includes(input));
}

// Runs in the document: shows `input` and resolves once the new controller has settled (its failure message
// shown, or no resolving, loading or waiting box left) and painted, or with a failure after 20 s.
function loadInDocument(input) {
  return new Promise((resolve) => {
    const before = document.querySelector('.velkor-viewer');
    const field = document.querySelector('.viewer-search input');
    field.value = input;
    field.dispatchEvent(new Event('input', { bubbles: true }));
    const settled = () => {
      const viewer = document.querySelector('.velkor-viewer');
      return viewer && viewer !== before && (viewer.querySelector('.velkor-viewer-error') || !viewer.querySelector(
        '.velkor-viewer-state, .velkor-utxo-loading, .velkor-composition-loading'));
    };
    const started = performance.now();
    const check = () => {
      if (settled()) return requestAnimationFrame(() => resolve({ ok: true }));
      if (performance.now() - started > 20000) return resolve({ ok: false, html: document.body.innerHTML.slice(0, 400) });
      setTimeout(check, 20);
    };
    document.querySelector('.viewer-primary-button').click();
    check();
  });
}

const callAsync = (fn) => `const done = arguments[arguments.length - 1];
  (${fn})(...[...arguments].slice(0, -1)).then(done);`;

function memoryLine(label, byName) {
  // Process names are cut to 15 characters ("WebKitWebProces").
  const named = (prefix) => Object.entries(byName).filter(([name]) => name.startsWith(prefix))
    .reduce((sum, [, v]) => sum + v, 0);
  const host = named('velkor-');
  const web = named('WebKitWebProc');
  const network = named('WebKitNetwork');
  console.log(`  after ${label} loads: host ${host.toFixed(1)} MiB, web processes ${web.toFixed(1)} MiB, ` +
    `network process ${network.toFixed(1)} MiB, together ${(host + web + network).toFixed(1)} MiB`);
  return host + web + network;
}

const stack = await startStack();
const desktop = await startDesktop();
let failed = false;
try {
  const inputs = await fixtureInputs();
  const host = await desktop.launchHost();
  await host.useApi(stack.apiBase);
  await host.eval(`window.soakErrors = [];
    window.soakRefusals = [];
    addEventListener('error', (event) => soakErrors.push(String(event.message)));
    addEventListener('unhandledrejection', (event) => soakErrors.push(String(event.reason)));
    document.addEventListener('securitypolicyviolation',
      (event) => soakRefusals.push(event.effectiveDirective + ' refused ' + (event.blockedURI || 'inline')));`);

  console.log(`soak: ${loads} consecutive loads in the host window, cycling through ${inputs.length} inputs`);
  const marks = {};
  for (let load = 1; load <= loads; ++load) {
    const input = inputs[(load - 1) % inputs.length];
    const outcome = await host.evalAsync(callAsync(loadInDocument), input);
    if (!outcome.ok) throw new Error(`load ${load} (${input}) did not settle: ${outcome.html}`);
    if (load === firstMark || load === loads) {
      await delay(settleMs);
      marks[load] = await rssByName(host.process.pid);
    }
  }
  const errors = await host.eval('return window.soakErrors');
  const refusals = await host.eval('return window.soakRefusals');
  const first = memoryLine(String(firstMark), marks[firstMark]);
  const last = memoryLine(String(loads), marks[loads]);
  const growth = (last - first) / first;
  console.log(`  growth from ${firstMark} to ${loads} loads: ${(growth * 100).toFixed(1)} % ` +
    `(goal <= ${growthGoal * 100} %)`);
  console.log(`  page errors: ${errors.length}${errors.length ? ` (${errors.slice(0, 3).join('; ')})` : ''}`);
  console.log(`  policy refusals of hostile content: ${refusals.length}` +
    `${refusals.length ? ` (${[...new Set(refusals)].slice(0, 3).join('; ')})` : ''}`);
  if (!(await host.eval('return !!document.querySelector(".viewer-shell")'))) throw new Error('the document is gone');
  failed = errors.length > 0;
} finally {
  await desktop.stop();
  await stack.stop();
}
if (failed) process.exit(1);
