// What the loader-overhead figure measures in either engine: the 30-case suitcase output, the loader's
// request sequence for it, the timings taken inside the document, and the printed figures.
//
// The figure: with the sample API holding every answer back by a fixed latency L, the time from pressing
// View to the UTXO drawn, divided by the least time the loader's request sequence allows (its sequential
// round trips × L). The target is 1.10 or less at L = 50 ms. The same sequence fetched by plain script in
// the same document shows what the browser and the server take without the viewer.

export const utxo = '32642ea45d86d7826b2bc20f18fa1aa02bd451e9634f8affbfeba60a60c08ad7:0';
export const latencyMs = Number(process.env.VELKOR_LOADER_LATENCY_MS || 50);
export const runs = Number(process.env.VELKOR_LOADER_RUNS || 7);
const plainRuns = 3;
const sideReadRange = 'bytes=0-131071';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The sequence as steps of requests sent together: resolve, output, offsets, the side reads of each
// shared offset (ranged, as the loader reads them), then one spec per distinct offset (the first entry
// stands for the one retained). Its length is the number of sequential round trips.
export async function requestSteps(apiBase) {
  const encoded = encodeURIComponent(utxo);
  const offsets = await (await fetch(`${apiBase}/api/content-offsets/${encoded}`)).json();
  const perOffset = new Map();
  for (const entry of offsets.entries) perOffset.set(entry.offset, [...(perOffset.get(entry.offset) || []), entry.id]);
  const ordered = [...perOffset.entries()].sort(([a], [b]) => a - b).map(([, ids]) => ids);
  return [
    [`${apiBase}/api/viewer/resolve?input=${encoded}`],
    [`${apiBase}/api/ord/output/${encoded}`],
    [`${apiBase}/api/content-offsets/${encoded}`],
    ...ordered.filter((ids) => ids.length > 1)
      .map((ids) => ids.map((id) => [`${apiBase}/api/inscription/${id}?raw=1`, { Range: sideReadRange }])),
    ...ordered.map((ids) => [`${apiBase}/api/content-spec/${ids[0]}`]),
  ];
}

// Runs in the document, with the output already typed: presses View and resolves with the milliseconds
// until a new UTXO view has replaced the loading box and been painted. Self-contained, so that either
// driver can send its source.
export function timeLoadInDocument() {
  return new Promise((resolve) => {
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
  });
}

// Runs in the document: fetches the steps one after another, each step's requests together, the way the
// viewer's transport asks, and resolves with the milliseconds taken.
export async function timePlainFetchesInDocument(steps) {
  const read = (request) => {
    const [url, headers] = Array.isArray(request) ? request : [request, {}];
    return fetch(url, { cache: 'no-store', credentials: 'omit', headers }).then((response) => response.text());
  };
  const start = performance.now();
  for (const step of steps) await Promise.all(step.map(read));
  return performance.now() - start;
}

// Times `timeOne()` after a warm-up (compiled code, connections), `runs` times, and counts the CORS
// preflights the API saw meanwhile: each one is a round trip the sequence does not plan for.
export async function timeLoads(stack, timeOne) {
  await timeOne();
  await stack.clearRequests();
  const times = [];
  for (let run = 0; run < runs; run++) times.push(await timeOne());
  const preflights = (await stack.requests()).filter((request) => request.method === 'OPTIONS').length;
  return { times, preflights };
}

// Times `timeOne()`, which fetches the sequence by plain script, `plainRuns` times.
export async function timePlainFetches(timeOne) {
  const plain = [];
  for (let run = 0; run < plainRuns; run++) plain.push(await timeOne());
  return plain;
}

export function printFigures(engine, { steps, times, preflights, plain }) {
  const roundTrips = steps.length;
  const least = roundTrips * latencyMs;
  console.log(`Loader overhead (30-case suitcase, ${engine})`);
  console.log(`  latency L                 ${latencyMs} ms`);
  console.log(`  sequential round trips    ${roundTrips} (least time ${least} ms)`);
  console.log(`  submit to UTXO drawn      median ${median(times).toFixed(0)} ms over ${times.length} runs` +
              ` (min ${Math.min(...times).toFixed(0)}, max ${Math.max(...times).toFixed(0)})`);
  console.log(`  overhead ratio            ${(median(times) / least).toFixed(3)} (target <= 1.10)`);
  console.log(`  CORS preflights           ${preflights} over those runs`);
  const perTrip = (median(plain) / roundTrips).toFixed(1);
  console.log(`  same requests, plain fetch median ${median(plain).toFixed(0)} ms (${perTrip} ms per round trip;` +
              ` ratio ${(median(plain) / least).toFixed(3)})`);
  console.log(`  viewer over plain fetches ${(median(times) / median(plain)).toFixed(3)}`);
}
