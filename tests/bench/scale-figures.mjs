// Prints the figures of a large output in headless Chromium: 400 plain inscriptions at 50 ms latency, from
// pressing View to the UTXO drawn beside the least time its round trips allow (six requests in flight), the
// requests the API saw, the elements in the document (the offset list holds one row per inscription), the
// script heap, and what a redraw of the shell costs with those 400 rows beside the same with 24.
// VELKOR_BASELINE_DIST (a document built from another commit) adds that document's figures beside.
import { openViewer } from '../e2e/browser/harness.mjs';
import { startStack } from '../e2e/sample-api.mjs';
import { median } from './answer-probe.mjs';
import { timeLoadInDocument } from './loader-sequence.mjs';
import { plain24, plain400 } from './plain-outputs.mjs';

const latencyMs = 50;
const inFlight = 6;
const redraws = 20;

// The shell redraws when the info panel is toggled; timed to the end of the pass the click queued.
function timeShellRedraws(count) {
  return new Promise((resolve) => {
    const toggle = document.querySelector('.viewer-icon-button[title="Toggle content info"]');
    const times = [];
    const next = () => {
      if (times.length === count) return resolve(times);
      const start = performance.now();
      toggle.click();
      queueMicrotask(() => {
        times.push(performance.now() - start);
        setTimeout(next, 0);
      });
    };
    next();
  });
}

async function loadOf(viewer, stack, output) {
  const { page } = viewer;
  await page.fill('.viewer-search input', output);
  await stack.clearRequests();
  const ms = await page.evaluate(timeLoadInDocument);
  const requests = (await stack.requests()).length;
  const counts = await page.evaluate(() => ({
    elements: document.getElementsByTagName('*').length,
    rows: document.querySelectorAll('.desktop-offset-row').length,
  }));
  const redraw = median(await page.evaluate(timeShellRedraws, redraws));
  return { ms, requests, ...counts, redraw };
}

async function figures(staticDir) {
  const stack = await startStack({ latencyMs, ...(staticDir ? { staticDir } : {}) });
  const viewer = await openViewer(stack, { viewport: { width: 1200, height: 900 } });
  try {
    const cdp = await viewer.page.context().newCDPSession(viewer.page);
    await loadOf(viewer, stack, plain24);  // warm: compiled code, connections
    const small = await loadOf(viewer, stack, plain24);
    const large = await loadOf(viewer, stack, plain400);
    await cdp.send('HeapProfiler.collectGarbage');
    const heap = (await cdp.send('Runtime.getHeapUsage')).usedSize;
    await cdp.detach();
    return { small, large, heap };
  } finally {
    await viewer.close();
    await stack.stop();
  }
}

const now = await figures();
const baseline = process.env.VELKOR_BASELINE_DIST ? await figures(process.env.VELKOR_BASELINE_DIST) : null;
const beside = (text) => (baseline ? ` (baseline document ${text(baseline)})` : '');
const roundTrips = 3 + Math.ceil(400 / inFlight);
console.log(`Large output (400 plain inscriptions, headless Chromium, latency ${latencyMs} ms)`);
console.log(`  submit to UTXO drawn       ${now.large.ms.toFixed(0)} ms${beside((f) => `${f.large.ms.toFixed(0)} ms`)}; ` +
  `least time ${roundTrips * latencyMs} ms (${roundTrips} round trips, ${inFlight} in flight)`);
console.log(`  requests the API saw       ${now.large.requests}${beside((f) => f.large.requests)}`);
console.log(`  elements in the document   ${now.large.elements}, ${now.large.rows} offset rows` +
  `${beside((f) => `${f.large.elements}`)}; with 24 inscriptions ${now.small.elements}`);
console.log(`  script heap after the load ${(now.heap / 1048576).toFixed(1)} MB${beside((f) => `${(f.heap / 1048576).toFixed(1)} MB`)}`);
console.log(`  shell redraw with 400 rows ${now.large.redraw.toFixed(2)} ms${beside((f) => `${f.large.redraw.toFixed(2)} ms`)}; ` +
  `with 24 rows ${now.small.redraw.toFixed(2)} ms (median of ${redraws})`);
