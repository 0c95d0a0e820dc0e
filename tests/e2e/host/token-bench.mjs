// Prints what a token costs in the real host window. The window sends the requests that carry the token to its
// own origin and the host relays them with the token, so no preflight is needed; before the relay every such
// request carried `Authorization` across origins, so the web view sent a CORS preflight (OPTIONS) before it,
// once per address unless an earlier answer might still be kept. That earlier path runs in the same bench (the
// test build with its relay turned off: the first request to the API meets its refusal, a local round trip, and
// every request then goes as it did before), against an API that lets preflight answers be kept
// (Access-Control-Max-Age) and one that does not. The sample API holds every answer back by the same latency,
// preflights included. Two outputs (the 30-case suitcase and 24 plain inscriptions), each loaded once into a
// fresh preflight cache and then again; the same loads without a token are the baseline.
import { startStack } from '../sample-api.mjs';
import { latencyMs, timeLoadInDocument, utxo as suitcase } from '../../bench/loader-sequence.mjs';
import { plain24 } from '../../bench/plain-outputs.mjs';
import { startDesktop } from './harness.mjs';

const repeats = Number(process.env.VELKOR_TOKEN_BENCH_RUNS || 5);
// A first load happens once per window: each is taken in a window of its own, and the median is printed.
const launches = Number(process.env.VELKOR_TOKEN_BENCH_LAUNCHES || 3);
const outputs = [
  ['30-case suitcase', suitcase],
  ['24 plain inscriptions', plain24],
];

const callAsync = (fn) => `const done = arguments[arguments.length - 1];
  (${fn})(...[...arguments].slice(0, -1)).then(done);`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// One load of `output`: its time, and the preflights and other requests the API saw for it.
async function load(host, stack, output) {
  // Typing adds to what the field holds: empty it first, as a user selecting it all would.
  await host.eval(`const field = document.querySelector('.viewer-search input');
    field.value = '';
    field.dispatchEvent(new Event('input', { bubbles: true }));`);
  await host.type('.viewer-search input', output);
  await stack.clearRequests();
  const ms = await host.evalAsync(callAsync(timeLoadInDocument));
  const seen = await stack.requests();
  const preflights = seen.filter((request) => request.method === 'OPTIONS').length;
  const withToken = seen.filter((request) => request.method !== 'OPTIONS' && request.authorization).length;
  return { ms, preflights, requests: seen.length - preflights, withToken };
}

// The load figures of every configuration, taken in rounds: one window of each configuration per round, so that
// a machine busier in one round than in another weighs on them all alike.
async function measureAll(desktop, configurations) {
  const stacks = [];
  try {
    for (const { maxAge } of configurations) {
      stacks.push(await startStack({ latencyMs, extraArgs: ['--preflight-max-age', String(maxAge)] }));
    }
    const figures = configurations.map(() => outputs.map(([name]) => ({ name, first: [], again: [] })));
    for (let launch = 0; launch < launches; launch++) {
      for (const [which, { token, relay }] of configurations.entries()) {
        const stack = stacks[which];
        const host = await desktop.launchHost({ extraEnv: relay ? {} : { VELKOR_TEST_RELAY: 'off' } });
        try {
          await host.useApi(stack.apiBase);
          await host.request('storeToken', { token: token ? 'tok-bench' : null, origin: stack.apiBase });
          for (const [index, [, output]] of outputs.entries()) {
            const figure = figures[which][index];
            figure.first.push(await load(host, stack, output));
            for (let run = 0; launch === 0 && run < repeats; run++) figure.again.push(await load(host, stack, output));
          }
        } finally {
          await host.close();
        }
      }
    }
    return figures;
  } finally {
    for (const stack of stacks) await stack.stop();
  }
}

function print(label, figures, baseline) {
  console.log(`  ${label}`);
  const firstMs = (figure) => median(figure.first.map((f) => f.ms));
  for (const figure of figures) {
    const { name, first, again } = figure;
    const line = (what, f, ms) => `      ${what.padEnd(10)} ${ms.toFixed(0).padStart(5)} ms, ` +
      `${f.requests} requests (${f.withToken} with the token), ${f.preflights} preflights`;
    console.log(`    ${name}`);
    const ratio = baseline ? `, ${(firstMs(figure) / firstMs(baseline.find((b) => b.name === name))).toFixed(2)}× no token` : '';
    console.log(line('first', first[first.length - 1], firstMs(figure)) +
      ` (median of ${first.length} windows${ratio}; counts of the last)`);
    console.log(line('again', again[again.length - 1], median(again.map((f) => f.ms))) +
      ` (median of ${again.length}; counts of the last)`);
  }
}

const desktop = await startDesktop();
try {
  console.log(`Loads with a token (host window, WebKitGTK, latency ${latencyMs} ms on every request, preflights included)`);
  const configurations = [
    { label: 'baseline: no token', maxAge: 600, token: false, relay: true },
    { label: 'token through the host\'s relay (goal: first load within 1.05× no token, 0 preflights)', maxAge: 0,
      token: true, relay: true },
    { label: 'before the relay: no token', maxAge: 600, token: false, relay: false },
    { label: 'before the relay: token with fetch, Access-Control-Max-Age: 600', maxAge: 600, token: true, relay: false },
    { label: 'before the relay: token with fetch, no Access-Control-Max-Age', maxAge: 0, token: true, relay: false },
  ];
  const figures = await measureAll(desktop, configurations);
  for (const [which, { label }] of configurations.entries()) print(label, figures[which], which === 0 ? null : figures[0]);
} finally {
  await desktop.stop();
}
