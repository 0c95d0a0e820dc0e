// Prints the UTXO loader's overhead in headless Chromium: with the sample API holding every answer
// back by a fixed latency L, the time from pressing View to the UTXO drawn, divided by the least time
// the loader's request sequence allows (its sequential round trips × L). Median of several runs for
// the 30-case suitcase output; the target is 1.10 or less at L = 50 ms.
import { openViewer, startStack } from '../e2e/browser/harness.mjs';

const latencyMs = Number(process.env.VELKOR_LOADER_LATENCY_MS || 50);
const runs = Number(process.env.VELKOR_LOADER_RUNS || 7);
const utxo = '32642ea45d86d7826b2bc20f18fa1aa02bd451e9634f8affbfeba60a60c08ad7:0';
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Resolve, output and offsets, one round per shared offset (its side reads run together), then one
// spec per retained inscription: one per distinct offset.
async function sequentialRoundTrips(apiBase) {
  const offsets = await (await fetch(`${apiBase}/api/content-offsets/${encodeURIComponent(utxo)}`)).json();
  const perOffset = new Map();
  for (const entry of offsets.entries) perOffset.set(entry.offset, (perOffset.get(entry.offset) || 0) + 1);
  const shared = [...perOffset.values()].filter((count) => count > 1).length;
  return 3 + shared + perOffset.size;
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

// The same number of sequential no-store fetches made by plain script in the page: what the sample
// API and the browser take per round trip, without the viewer.
async function timePlainFetches(page, apiBase, count) {
  return page.evaluate(
    async ({ apiBase, utxo, count }) => {
      const url = `${apiBase}/api/content-offsets/${encodeURIComponent(utxo)}`;
      const start = performance.now();
      for (let k = 0; k < count; k++) await (await fetch(url, { cache: 'no-store', credentials: 'omit' })).text();
      return performance.now() - start;
    },
    { apiBase, utxo, count },
  );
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
  const roundTrips = await sequentialRoundTrips(stack.apiBase);
  await timeOneLoad(viewer.page);  // warm-up: compiled code and connections
  const times = [];
  for (let run = 0; run < runs; run++) times.push(await timeOneLoad(viewer.page));
  const least = roundTrips * latencyMs;
  const ratio = median(times) / least;
  const plain = [];
  for (let run = 0; run < 3; run++) plain.push(await timePlainFetches(viewer.page, stack.apiBase, roundTrips));
  console.log('Loader overhead (30-case suitcase, Chromium)');
  console.log(`  latency L                 ${latencyMs} ms`);
  console.log(`  sequential round trips    ${roundTrips} (least time ${least} ms)`);
  console.log(`  submit to UTXO drawn      median ${median(times).toFixed(0)} ms over ${runs} runs` +
              ` (min ${Math.min(...times).toFixed(0)}, max ${Math.max(...times).toFixed(0)})`);
  console.log(`  overhead ratio            ${ratio.toFixed(3)} (target <= 1.10)`);
  console.log(`  ${roundTrips} plain fetches in page   median ${median(plain).toFixed(0)} ms` +
              ` (${(median(plain) / roundTrips).toFixed(1)} ms per round trip; ratio ${(median(plain) / least).toFixed(3)})`);
  console.log(`  viewer over plain fetches ${(median(times) / median(plain)).toFixed(3)}`);
} finally {
  await viewer.close();
  await stack.stop();
}
