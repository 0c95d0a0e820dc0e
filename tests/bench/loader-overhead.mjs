// Prints the UTXO loader's overhead in headless Chromium: with the sample API holding every answer
// back by a fixed latency L, the time from pressing View to the UTXO drawn, divided by the least time
// the loader's request sequence allows (its sequential round trips × L). Median of several runs for
// the 30-case suitcase output; the target is 1.10 or less at L = 50 ms.
import { openViewer, startStack } from '../e2e/browser/harness.mjs';

const latencyMs = Number(process.env.VELKOR_LOADER_LATENCY_MS || 50);
const runs = Number(process.env.VELKOR_LOADER_RUNS || 7);
const utxo = '32642ea45d86d7826b2bc20f18fa1aa02bd451e9634f8affbfeba60a60c08ad7:0';
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The loader's request sequence for the output, as steps of requests sent together: resolve,
// output, offsets, the side reads of each shared offset, then one spec per distinct offset (the
// first entry stands for the one retained). Its length is the number of sequential round trips.
async function requestSteps(apiBase) {
  const encoded = encodeURIComponent(utxo);
  const offsets = await (await fetch(`${apiBase}/api/content-offsets/${encoded}`)).json();
  const perOffset = new Map();
  for (const entry of offsets.entries) perOffset.set(entry.offset, [...(perOffset.get(entry.offset) || []), entry.id]);
  const ordered = [...perOffset.entries()].sort(([a], [b]) => a - b).map(([, ids]) => ids);
  return [
    [`${apiBase}/api/viewer/resolve?input=${encoded}`],
    [`${apiBase}/api/ord/output/${encoded}`],
    [`${apiBase}/api/content-offsets/${encoded}`],
    ...ordered.filter((ids) => ids.length > 1).map((ids) => ids.map((id) => `${apiBase}/api/inscription/${id}?raw=1`)),
    ...ordered.map((ids) => [`${apiBase}/api/content-spec/${ids[0]}`]),
  ];
}

// Presses View and waits, inside the page, until a new UTXO view has replaced the loading box and
// been painted.
async function timeOneLoad(page) {
  await page.fill('.viewer-search input', utxo);
  return page.evaluate(
    () =>
      new Promise((resolve) => {
        const before = document.querySelector('.velkor-utxo');
        const start = performance.now();
        const drawn = () => {
          const view = document.querySelector('.velkor-utxo');
          return view && view !== before;
        };
        const observer = new MutationObserver(() => {
          if (!drawn()) return;
          observer.disconnect();
          requestAnimationFrame(() => resolve(performance.now() - start));
        });
        observer.observe(document.body, { childList: true, subtree: true });
        document.querySelector('.viewer-primary-button').click();
      }),
  );
}

// The same steps fetched by plain script in the page: what the sample API and the browser take for
// the sequence without the viewer.
async function timePlainFetches(page, steps) {
  return page.evaluate(async (steps) => {
    const read = (url) => fetch(url, { cache: 'no-store', credentials: 'omit' }).then((response) => response.text());
    const start = performance.now();
    for (const step of steps) await Promise.all(step.map(read));
    return performance.now() - start;
  }, steps);
}

const stack = await startStack({ latencyMs });
const viewer = await openViewer(stack, {
  storage: {
    'velkor:viewer-api-provider': 'custom',
    'velkor:viewer-api-base-url': stack.apiBase,
    'velkor:runtime-enabled': '1',
  },
});
try {
  const steps = await requestSteps(stack.apiBase);
  const roundTrips = steps.length;
  await timeOneLoad(viewer.page);  // warm-up: compiled code and connections
  const times = [];
  for (let run = 0; run < runs; run++) times.push(await timeOneLoad(viewer.page));
  const least = roundTrips * latencyMs;
  const ratio = median(times) / least;
  const plain = [];
  for (let run = 0; run < 3; run++) plain.push(await timePlainFetches(viewer.page, steps));
  console.log('Loader overhead (30-case suitcase, Chromium)');
  console.log(`  latency L                 ${latencyMs} ms`);
  console.log(`  sequential round trips    ${roundTrips} (least time ${least} ms)`);
  console.log(`  submit to UTXO drawn      median ${median(times).toFixed(0)} ms over ${runs} runs` +
              ` (min ${Math.min(...times).toFixed(0)}, max ${Math.max(...times).toFixed(0)})`);
  console.log(`  overhead ratio            ${ratio.toFixed(3)} (target <= 1.10)`);
  const perTrip = (median(plain) / roundTrips).toFixed(1);
  console.log(`  same requests, plain fetch median ${median(plain).toFixed(0)} ms (${perTrip} ms per round trip;` +
              ` ratio ${(median(plain) / least).toFixed(3)})`);
  console.log(`  viewer over plain fetches ${(median(times) / median(plain)).toFixed(3)}`);
} finally {
  await viewer.close();
  await stack.stop();
}
