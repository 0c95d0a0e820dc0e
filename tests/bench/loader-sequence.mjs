// What the loader figure measures in either engine: the 30-case suitcase output, the loader's requests for it
// in the rounds its data dependencies allow, the timings taken inside the document, and the printed figures.
//
// The figure: with the sample API holding every answer back by a fixed latency L, the time from pressing
// View to the UTXO drawn (target 1.0 s at L = 50 ms), beside the least time the requests allow: their round
// trips × L, with at most six of the load's requests in flight and each content spec sent once its offset is
// settled, in offset order. The same rounds fetched by plain script in the same document show what the
// browser and the server take without the viewer; the one-at-a-time sequence of the earlier loader is
// fetched the same way for comparison.

export const utxo = '32642ea45d86d7826b2bc20f18fa1aa02bd451e9634f8affbfeba60a60c08ad7:0';
export const latencyMs = Number(process.env.VELKOR_LOADER_LATENCY_MS || 50);
export const runs = Number(process.env.VELKOR_LOADER_RUNS || 7);
const inFlight = 6;
const plainRuns = 3;
const sideReadRange = 'bytes=0-131071';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The requests as rounds sent together: resolve, output, offsets, then the side reads of every shared
// offset (ranged, as the loader reads them) and one spec per distinct offset (the first entry stands for the
// one retained). `pipelined`: at most six in flight, a spec once its offset's side reads are answered and the
// specs before it are sent, all in the loader's order; otherwise one shared offset's side reads per round,
// then one spec per round, as the earlier loader sent them. The number of rounds is the round trips.
export async function requestRounds(apiBase, { pipelined }) {
  const encoded = encodeURIComponent(utxo);
  const offsets = await (await fetch(`${apiBase}/api/content-offsets/${encoded}`)).json();
  const perOffset = new Map();
  for (const entry of offsets.entries) perOffset.set(entry.offset, [...(perOffset.get(entry.offset) || []), entry.id]);
  const ordered = [...perOffset.entries()].sort(([a], [b]) => a - b).map(([, ids]) => ids);
  const sideRead = (id) => [`${apiBase}/api/inscription/${id}?raw=1`, { Range: sideReadRange }];
  const spec = (ids) => `${apiBase}/api/content-spec/${ids[0]}`;
  const start = [
    [`${apiBase}/api/viewer/resolve?input=${encoded}`],
    [`${apiBase}/api/ord/output/${encoded}`],
    [`${apiBase}/api/content-offsets/${encoded}`],
  ];
  if (!pipelined) {
    return [...start, ...ordered.filter((ids) => ids.length > 1).map((ids) => ids.map(sideRead)), ...ordered.map((ids) => [spec(ids)])];
  }
  const queue = ordered.flatMap((ids, group) => (ids.length > 1 ? ids.map((id) => ({ group, request: sideRead(id) })) : []));
  const unread = ordered.map((ids) => (ids.length > 1 ? ids.length : 0));
  let nextSpec = 0;
  const queueSettledSpecs = () => {
    for (; nextSpec < ordered.length && unread[nextSpec] === 0; nextSpec++) queue.push({ request: spec(ordered[nextSpec]) });
  };
  queueSettledSpecs();
  const rounds = [...start];
  while (queue.length) {
    const round = queue.splice(0, inFlight);
    rounds.push(round.map(({ request }) => request));
    for (const { group } of round) if (group !== undefined) unread[group]--;
    queueSettledSpecs();
  }
  return rounds;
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

// Runs in the document: fetches the rounds one after another, each round's requests together, the way the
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

export function printFigures(engine, { rounds, sequential, times, preflights, plain, plainSequential }) {
  const least = rounds.length * latencyMs;
  console.log(`Loader (30-case suitcase, ${engine})`);
  console.log(`  latency L                 ${latencyMs} ms`);
  console.log(`  round trips the data needs ${rounds.length} with ${inFlight} requests in flight (least time ${least} ms)`);
  console.log(`  submit to UTXO drawn      median ${median(times).toFixed(0)} ms over ${times.length} runs` +
              ` (min ${Math.min(...times).toFixed(0)}, max ${Math.max(...times).toFixed(0)}; target <= 1000 ms)`);
  console.log(`  overhead ratio            ${(median(times) / least).toFixed(3)} (over the least time)`);
  console.log(`  CORS preflights           ${preflights} over those runs`);
  console.log(`  same rounds, plain fetch  median ${median(plain).toFixed(0)} ms` +
              ` (${(median(plain) / rounds.length).toFixed(1)} ms per round trip)`);
  console.log(`  viewer over plain fetches ${(median(times) / median(plain)).toFixed(3)}`);
  console.log(`  sequential, as loaded before: ${sequential.length} round trips (least time ${sequential.length * latencyMs} ms),` +
              ` plain fetch median ${median(plainSequential).toFixed(0)} ms`);
}
