// Prints, in headless Chromium with every API request held back 50 ms, how fast a UTXO load's requests go out:
// from the resolve request to the first frame's request for 400 plain inscriptions over HTTP/2 (through the
// HTTP/2 front) and over HTTP/1.1, and for 24 over HTTP/1.1; for 2,000 over HTTP/2 that time, the document's
// elements, the script heap and the time from a key typed into the search field to the next paint.
// Beside each, the baseline: the same document with the connection's protocol hidden from it (every resource
// timing entry says http/1.1), so that it keeps six requests in flight, as it did before it read the protocol.
// Beside the figures for 400 over HTTP/2 and 24 over HTTP/1.1, the browser's own floor: a bare page fetching the
// same content specs, 100 and six at once.
// The browser is driven without its network domain (quiet-browser.mjs): a test driver's per-request reports
// would add a third to every request's cost, which no user's browser pays.
import { median } from './answer-probe.mjs';
import { plain24, plain400, plain2000 } from './plain-outputs.mjs';
import { launchQuietBrowser } from './quiet-browser.mjs';
import { startStack } from '../e2e/sample-api.mjs';

const latencyMs = 50;
const inFlight = 6;
const runs = Number(process.env.VELKOR_QUEUE_RUNS || 3);
const keystrokes = 20;

// Run in every document: the custom provider pointed at the API, and room in the page's resource timing for
// every request of the largest load; with `hidden`, the protocol reads http/1.1 whatever carried the answer.
const startScript = (apiBase, hidden) => `if (window.top === window) {
  localStorage.setItem('velkor:viewer-api-provider', 'custom');
  localStorage.setItem('velkor:viewer-api-base-url', ${JSON.stringify(apiBase)});
  performance.setResourceTimingBufferSize(10000);
  ${hidden ? "Object.defineProperty(PerformanceResourceTiming.prototype, 'nextHopProtocol', { get: () => 'http/1.1' });" : ''}
}`;

// Run in the page: once the new view's first frame has loaded, the time from the resolve request to that frame's
// request; null before.
function resolveToFirstFrame() {
  const entries = performance.getEntriesByType('resource');
  const resolve = entries.find((entry) => entry.name.includes('/api/viewer/resolve'));
  if (!resolve) return null;
  const frames = entries.filter((entry) => entry.initiatorType === 'iframe' && entry.startTime > resolve.startTime);
  return frames.length ? Math.min(...frames.map((entry) => entry.startTime)) - resolve.startTime : null;
}

// Run in the page: types the output into the search field and presses View, as a user does.
function submit(output) {
  const field = document.querySelector('.viewer-search input');
  field.value = output;
  field.dispatchEvent(new Event('input', { bubbles: true }));
  performance.clearResourceTimings();
  document.querySelector('.viewer-primary-button').click();
}

async function load(page, output) {
  await page.evaluate(submit, output);
  return page.waitFor(resolveToFirstFrame, null, { timeout: 120000 });
}

// Run in the page: fetches the output's content specs, `inFlight` at once, and resolves with the time taken.
async function bareFetches({ apiBase, output, inFlight: limit }) {
  const offsets = await (await fetch(`${apiBase}/api/content-offsets/${output}`, { cache: 'no-store' })).json();
  const ids = offsets.entries.map((entry) => entry.id);
  const start = performance.now();
  let next = 0;
  let open = 0;
  await new Promise((resolve) => {
    const pump = () => {
      for (; open < limit && next < ids.length; ++open) {
        fetch(`${apiBase}/api/content-spec/${ids[next++]}`, { cache: 'no-store' }).then((response) => response.text())
          .then(() => (--open === 0 && next === ids.length ? resolve() : pump()));
      }
    };
    pump();
  });
  return performance.now() - start;
}

// The median time a bare page in the same browser takes to fetch the output's content specs, `limit` at once.
async function bare(page, stack, output, limit) {
  const taken = [];
  for (let run = 0; run < runs; run++) {
    taken.push(await page.evaluate(bareFetches, { apiBase: stack.apiBase, output, inFlight: limit }));
  }
  return median(taken);
}

// Run in the page: notes, for each input event of the search field, the time from the event to the first task
// after the next frame, which has then been painted.
function watchTyping() {
  const field = document.querySelector('.viewer-search input');
  window.velkorTyping = [];
  field.addEventListener('input', (event) => {
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => window.velkorTyping.push(performance.now() - event.timeStamp);
      channel.port2.postMessage(null);
    });
  });
  field.focus();
}

// Key presses, one at a time, each once the one before has been painted.
async function typing(page) {
  await page.evaluate(watchTyping);
  for (let key = 1; key <= keystrokes; key++) {
    await page.press('a');
    await page.waitFor((count) => window.velkorTyping.length === count, key);
  }
  const times = await page.evaluate('window.velkorTyping');
  return { median: median(times), worst: Math.max(...times) };
}

// What the document shows after the largest load: its elements, its script heap and how typing feels.
async function afterLargeLoad(page) {
  await page.send('HeapProfiler.collectGarbage');
  const heap = (await page.send('Runtime.getHeapUsage')).usedSize;
  const elements = await page.evaluate("document.getElementsByTagName('*').length");
  return { heap, elements, typing: await typing(page) };
}

// Both documents side by side on one stack, their loads taken in turns so that a busy machine slows both alike.
async function figures() {
  const now = {};
  const baseline = {};
  for (const http2 of [true, false]) {
    const stack = await startStack({ latencyMs, http2 });
    const browser = await launchQuietBrowser({ spki: stack.spki });
    const open = async (hidden) => {
      const page = await browser.open(`${stack.docOrigin}/`, { initScript: startScript(stack.apiBase, hidden) });
      await page.waitFor("document.querySelector('.viewer-shell')?.__velkorId !== undefined");
      return page;
    };
    const pages = [[now, await open(false)], [baseline, await open(true)]];
    try {
      for (const [, page] of pages) await load(page, plain24);  // warm: compiled code, connections
      const times = async (key, output, count) => {
        const taken = pages.map(() => []);
        for (let run = 0; run < count; run++) {
          for (const [index, [, page]] of pages.entries()) taken[index].push(await load(page, output));
        }
        pages.forEach(([measured], index) => { measured[key] = median(taken[index]); });
      };
      if (http2) {
        await times('h2of400', plain400, runs);
        now.bareOf400 = await bare(pages[0][1], stack, plain400, 100);
        await times('h2of2000', plain2000, 1);
        for (const [measured, page] of pages) Object.assign(measured, await afterLargeLoad(page));
      } else {
        await times('h1of400', plain400, runs);
        await times('h1of24', plain24, runs * 2 + 1);
        now.bareOf24 = await bare(pages[0][1], stack, plain24, inFlight);
      }
    } finally {
      await browser.close();
      await stack.stop();
    }
  }
  return { now, baseline };
}

const { now, baseline } = await figures();
const ms = (value) => `${value.toFixed(0)} ms`;
const trips = (value) => `${(value / latencyMs).toFixed(1)} round trips`;
// Resolve, output, offsets, the specs six at a time.
const floorOf400 = (3 + Math.ceil(400 / inFlight)) * latencyMs;
console.log(`Request queue (plain inscriptions, headless Chromium without its network domain, latency ${latencyMs} ms, ` +
  `resolve to the first frame's request, median of ${runs}; baseline: protocol hidden, six in flight)`);
console.log(`  400 over HTTP/2     ${ms(now.h2of400)} (${trips(now.h2of400)}); baseline ${ms(baseline.h2of400)}; ` +
  `goal <= 12 round trips (${12 * latencyMs} ms)`);
console.log(`    the browser alone: a bare page fetching the 400 content specs, 100 at once, ${ms(now.bareOf400)} ` +
  `(${trips(now.bareOf400)})`);
console.log(`  400 over HTTP/1.1   ${ms(now.h1of400)}, ${(now.h1of400 / floorOf400).toFixed(2)}x the six-in-flight ` +
  `floor of ${ms(floorOf400)}; baseline ${ms(baseline.h1of400)} (${(baseline.h1of400 / floorOf400).toFixed(2)}x); goal <= 1.15x`);
console.log(`  24 over HTTP/1.1    ${ms(now.h1of24)}; baseline ${ms(baseline.h1of24)}; goal <= 450 ms`);
console.log(`    the browser alone: a bare page fetching the 24 content specs, ${inFlight} at once, ${ms(now.bareOf24)} ` +
  `(${trips(now.bareOf24)}; four when nothing but the latency counts)`);
console.log(`  2,000 over HTTP/2   ${ms(now.h2of2000)} (${trips(now.h2of2000)}); baseline ${ms(baseline.h2of2000)}`);
console.log(`    elements in the document ${now.elements} (baseline ${baseline.elements}); ` +
  `script heap ${(now.heap / 1048576).toFixed(1)} MB (baseline ${(baseline.heap / 1048576).toFixed(1)} MB)`);
console.log(`    key typed in the search field to the next paint  median ${now.typing.median.toFixed(1)} ms, worst ` +
  `${now.typing.worst.toFixed(1)} ms over ${keystrokes} keys (baseline ${baseline.typing.median.toFixed(1)} ms); ` +
  'goal < 16 ms');
