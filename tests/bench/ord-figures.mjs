// Prints the figures of an output read from an ord node in headless Chromium: 100 inscriptions through the viewer
// API server in front of the stand-in ord, which holds each of its answers back 20 ms, from pressing View to the
// UTXO drawn, with the requests ord received until then (for records, and for the frames that enter first): the
// first load (nothing cached), a load 4 s later (the output and where its inscriptions sit are read again, the
// previews come from the cache), and the same 100 inscriptions from the demo fixtures.
import { openViewer } from '../e2e/browser/harness.mjs';
import { startOrdStandIn } from '../e2e/ord-stand-in.mjs';
import { startStack } from '../e2e/sample-api.mjs';
import { timeLoadInDocument } from './loader-sequence.mjs';
import { plain100, plain24 } from './plain-outputs.mjs';

const ordLatencyMs = 20;
const count = 100;
const outputAgeMs = 4000;
const warmOutput = '41b7ff704b7242ee18cc091cf522b46cdce6f42625d4835aa4fd63ebe7671d73:0';

// ord's requests so far, split into records (inscriptions and outputs) and what frames load (previews, content).
async function ordRequestsOf(ord) {
  if (!ord) return { records: 0, frames: 0 };
  const paths = (await ord.requests()).map((request) => request.path);
  const frames = paths.filter((path) => /^\/(preview|content|static)\//.test(path)).length;
  return { records: paths.length - frames, frames };
}

async function loadOf(viewer, output, ord) {
  const { page } = viewer;
  await page.fill('.viewer-search input', output);
  const before = await ordRequestsOf(ord);
  const ms = await page.evaluate(timeLoadInDocument);
  const after = await ordRequestsOf(ord);
  return { ms, records: after.records - before.records, frames: after.frames - before.frames };
}

async function withViewer(stack, body) {
  const viewer = await openViewer(stack, { viewport: { width: 1200, height: 900 } });
  try {
    return await body(viewer);
  } finally {
    await viewer.close();
    await stack.stop();
  }
}

const ord = await startOrdStandIn({ latencyMs: ordLatencyMs, generated: count });
let first;
let later;
try {
  const stack = await startStack({ extraArgs: ['--ord', ord.url] });
  ({ first, later } = await withViewer(stack, async (viewer) => {
    await loadOf(viewer, warmOutput, ord);  // warm: compiled code, connections
    const cold = await loadOf(viewer, ord.generatedOutput, ord);
    await new Promise((resolve) => setTimeout(resolve, outputAgeMs));
    return { first: cold, later: await loadOf(viewer, ord.generatedOutput, ord) };
  }));
} finally {
  await ord.stop();
}
const demo = await withViewer(await startStack(), async (viewer) => {
  await loadOf(viewer, plain24);
  return loadOf(viewer, plain100);
});

console.log(`Output on an ord node (${count} inscriptions, headless Chromium, stand-in ord at ${ordLatencyMs} ms a request)`);
const row = (label, text) => console.log(`  ${label.padEnd(36)}${text}`);
const requests = (load) => `${load.records} requests to ord for records (and ${load.frames} by frames) until drawn`;
row('submit to UTXO drawn, first load', `${first.ms.toFixed(0)} ms, ${requests(first)}`);
row(`the same load ${outputAgeMs / 1000} s later`, `${later.ms.toFixed(0)} ms, ${requests(later)}`);
row(`the demo fixture's ${count}, no latency`, `${demo.ms.toFixed(0)} ms`);
