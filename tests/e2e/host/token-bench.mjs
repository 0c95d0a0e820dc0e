// Prints what a token costs in the real host window: with a token in the keyring every API request carries
// `Authorization`, so the web view sends a CORS preflight (OPTIONS) before it, once per address unless an
// earlier answer may still be kept. The sample API holds every answer back by the same latency, preflights
// included. Two outputs (the 30-case suitcase and 24 plain inscriptions), each loaded once into a fresh
// preflight cache and then again, against an API that lets answers be kept (Access-Control-Max-Age) and one
// that does not; the same loads without a token are the baseline.
import { startStack } from '../sample-api.mjs';
import { latencyMs, timeLoadInDocument, utxo as suitcase } from '../../bench/loader-sequence.mjs';
import { plain24 } from '../../bench/plain-outputs.mjs';
import { startDesktop } from './harness.mjs';

const repeats = Number(process.env.VELKOR_TOKEN_BENCH_RUNS || 5);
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

async function measure(desktop, { maxAge, token }) {
  const stack = await startStack({ latencyMs, extraArgs: ['--preflight-max-age', String(maxAge)] });
  const host = await desktop.launchHost();
  try {
    await host.useApi(stack.apiBase);
    await host.request('storeToken', { token: token ? 'tok-bench' : null, origin: stack.apiBase });
    const figures = [];
    for (const [name, output] of outputs) {
      const first = await load(host, stack, output);
      const again = [];
      for (let run = 0; run < repeats; run++) again.push(await load(host, stack, output));
      figures.push({ name, first, again });
    }
    return figures;
  } finally {
    await host.close();
    await stack.stop();
  }
}

function print(label, figures) {
  console.log(`  ${label}`);
  for (const { name, first, again } of figures) {
    const line = (what, f, ms) => `      ${what.padEnd(10)} ${ms.toFixed(0).padStart(5)} ms, ` +
      `${f.requests} requests (${f.withToken} with the token), ${f.preflights} preflights`;
    console.log(`    ${name}`);
    console.log(line('first', first, first.ms));
    console.log(line('again', again[again.length - 1], median(again.map((f) => f.ms))) +
      ` (median of ${again.length}; counts of the last)`);
  }
}

const desktop = await startDesktop();
try {
  console.log(`Loads with a token (host window, WebKitGTK, latency ${latencyMs} ms on every request, preflights included)`);
  print('baseline: no token', await measure(desktop, { maxAge: 600, token: false }));
  print('token, Access-Control-Max-Age: 600', await measure(desktop, { maxAge: 600, token: true }));
  print('token, no Access-Control-Max-Age', await measure(desktop, { maxAge: 0, token: true }));
} finally {
  await desktop.stop();
}
