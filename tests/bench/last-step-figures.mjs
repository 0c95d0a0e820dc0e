// Prints, in headless Chromium with no latency, how the document handles the answers of a UTXO load of 24
// plain inscriptions: the time of each content-spec answer (handed to the module to the end of its redraw),
// and the last step, from the last answer the UTXO needs to its first frame in the document, to the first
// frame's request and to its last frame in the document. Beside it a copy of the same view put into the
// document at once by plain script.
// VELKOR_BASELINE_DIST (a document built from another commit) adds that document's figures beside.
import { openViewer } from '../e2e/browser/harness.mjs';
import { startStack } from '../e2e/sample-api.mjs';
import { installAnswerProbe, median } from './answer-probe.mjs';
import { plain24 } from './plain-outputs.mjs';

const runs = Number(process.env.VELKOR_LAST_STEP_RUNS || 9);
const isSpec = (answer) => answer.url.includes('/content-spec/');

// One load: the content-spec answers' handling times and the last step.
async function load(viewer) {
  const { page } = viewer;
  await page.evaluate(() => window.velkorProbe.reset());
  await viewer.submit(plain24);
  await page.waitForFunction(() => window.velkorProbe.allFrames !== null, null, { timeout: 60000 });
  const { answers, firstFrame, allFrames } = await page.evaluate(() => window.velkorProbe);
  const specs = answers.filter(isSpec);
  const last = specs.reduce((a, b) => (b.start > a.start ? b : a));
  // A frame's timing entry is written when the frame has loaded; the first request after the last answer is the
  // one the finished grid made.
  const after = (requests) => requests.filter((start) => start >= last.start);
  await page.waitForFunction((since) => window.velkorProbe.frameRequests().some((start) => start >= since),
    last.start, { timeout: 60000 });
  const firstRequest = Math.min(...after(await page.evaluate(() => window.velkorProbe.frameRequests())));
  return {
    lastStep: firstFrame - last.start,
    allFrames: allFrames - last.start,
    firstRequest: firstRequest - last.start,
    perAnswer: specs.filter((answer) => answer !== last).map((answer) => answer.end - answer.start),
    answers: specs.length,
  };
}

// A copy of the drawn UTXO view put into the document by plain script, until it is in (its frames with it).
function insertGridCopy() {
  const view = document.querySelector('.velkor-utxo');
  const start = performance.now();
  const copy = view.cloneNode(true);
  view.after(copy);
  const inserted = performance.now() - start;
  copy.remove();
  return inserted;
}

async function figures(staticDir) {
  const stack = await startStack(staticDir ? { staticDir } : {});
  const viewer = await openViewer(stack, { viewport: { width: 1200, height: 900 }, initScript: installAnswerProbe });
  try {
    await load(viewer);  // warm: compiled code, connections
    const loads = [];
    for (let run = 0; run < runs; run++) loads.push(await load(viewer));
    const floor = [];
    for (let run = 0; run < runs; run++) floor.push(await viewer.page.evaluate(insertGridCopy));
    return {
      lastStep: median(loads.map((l) => l.lastStep)),
      allFrames: median(loads.map((l) => l.allFrames)),
      firstRequest: median(loads.map((l) => l.firstRequest)),
      perAnswer: median(loads.flatMap((l) => l.perAnswer)),
      worstAnswer: Math.max(...loads.flatMap((l) => l.perAnswer)),
      answers: loads[0].answers,
      floor: median(floor),
    };
  } finally {
    await viewer.close();
    await stack.stop();
  }
}

const now = await figures();
const baseline = process.env.VELKOR_BASELINE_DIST ? await figures(process.env.VELKOR_BASELINE_DIST) : null;
const beside = (value) => (baseline ? ` (baseline document ${value(baseline).toFixed(1)} ms)` : '');
console.log(`Last step of a UTXO load (24 plain inscriptions, headless Chromium, no latency, median of ${runs} loads)`);
console.log(`  last answer to first frame in the document  ${now.lastStep.toFixed(1)} ms${beside((f) => f.lastStep)}; ` +
  `goal < 30 ms; the same grid by plain script ${now.floor.toFixed(1)} ms`);
console.log(`  last answer to the first frame's request    ${now.firstRequest.toFixed(1)} ms${beside((f) => f.firstRequest)}; ` +
  'goal < 30 ms');
console.log(`  last answer to every frame in the document  ${now.allFrames.toFixed(1)} ms${beside((f) => f.allFrames)}; ` +
  'the first frame enters at once, the others a task later');
console.log(`  per content-spec answer (${now.answers} a load)  median ${now.perAnswer.toFixed(2)} ms, ` +
  `worst ${now.worstAnswer.toFixed(2)} ms${beside((f) => f.perAnswer)}; goal < 2 ms`);
