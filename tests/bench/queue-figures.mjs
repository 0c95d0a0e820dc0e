// Prints, in headless Chromium with the sample API holding every request back 50 ms, how fast a UTXO load's
// requests go out: from the resolve request to the first frame's request for 400 plain inscriptions over HTTP/2
// (through the HTTP/2 front) and over HTTP/1.1, and for 24 over HTTP/1.1; for 2,000 over HTTP/2 that time, the
// document's elements, the script heap and the time from a key typed into the search field to the next paint.
// Beside each, the baseline: the same document with the connection's protocol hidden from it (every resource
// timing entry says http/1.1), so that it keeps six requests in flight, as it did before it read the protocol.
import { openViewer } from '../e2e/browser/harness.mjs';
import { startStack } from '../e2e/sample-api.mjs';
import { median } from './answer-probe.mjs';
import { plain24, plain400, plain2000 } from './plain-outputs.mjs';

const latencyMs = 50;
const inFlight = 6;
const runs = Number(process.env.VELKOR_QUEUE_RUNS || 3);
const keystrokes = 20;

// Room in the page's resource timing for every request of the largest load; with `hidden`, the protocol reads
// http/1.1 whatever carried the answer.
const timingScript = (hidden) => ({
  content: `if (window.top === window) {
    performance.setResourceTimingBufferSize(10000);
    ${hidden ? "Object.defineProperty(PerformanceResourceTiming.prototype, 'nextHopProtocol', { get: () => 'http/1.1' });" : ''}
  }`,
});

// Run in the page: once the new view's first frame has loaded, the time from the resolve request to that frame's
// request; null before.
function resolveToFirstFrame() {
  const entries = performance.getEntriesByType('resource');
  const resolve = entries.find((entry) => entry.name.includes('/api/viewer/resolve'));
  if (!resolve) return null;
  const frames = entries.filter((entry) => entry.initiatorType === 'iframe' && entry.startTime > resolve.startTime);
  return frames.length ? { ms: Math.min(...frames.map((entry) => entry.startTime)) - resolve.startTime } : null;
}

async function load(viewer, output) {
  const { page } = viewer;
  await page.fill('.viewer-search input', output);
  await page.evaluate(() => performance.clearResourceTimings());
  await page.click('.viewer-primary-button');
  const timed = await page.waitForFunction(resolveToFirstFrame, null, { timeout: 120000, polling: 20 });
  return (await timed.jsonValue()).ms;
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

// Real key presses, one at a time, each once the one before has been painted.
async function typing(viewer) {
  const { page } = viewer;
  await page.evaluate(watchTyping);
  for (let key = 1; key <= keystrokes; key++) {
    await page.keyboard.press('a');
    await page.waitForFunction((count) => window.velkorTyping.length === count, key, { polling: 10 });
  }
  const times = await page.evaluate(() => window.velkorTyping);
  return { median: median(times), worst: Math.max(...times) };
}

// What the document shows after the largest load: its elements, its script heap and how typing feels.
async function afterLargeLoad(viewer) {
  const cdp = await viewer.page.context().newCDPSession(viewer.page);
  await cdp.send('HeapProfiler.collectGarbage');
  const heap = (await cdp.send('Runtime.getHeapUsage')).usedSize;
  await cdp.detach();
  const elements = await viewer.page.evaluate(() => document.getElementsByTagName('*').length);
  return { heap, elements, typing: await typing(viewer) };
}

// Both documents side by side on one stack, their loads taken in turns so that a busy machine slows both alike.
async function figures() {
  const now = {};
  const baseline = {};
  for (const http2 of [true, false]) {
    const stack = await startStack({ latencyMs, http2 });
    const open = (hidden) => openViewer(stack, { viewport: { width: 1200, height: 900 }, initScript: timingScript(hidden) });
    const viewers = [[now, await open(false)], [baseline, await open(true)]];
    try {
      for (const [, viewer] of viewers) await load(viewer, plain24);  // warm: compiled code, connections
      const times = async (key, output, count) => {
        const taken = viewers.map(() => []);
        for (let run = 0; run < count; run++) {
          for (const [index, [, viewer]] of viewers.entries()) taken[index].push(await load(viewer, output));
        }
        viewers.forEach(([measured], index) => { measured[key] = median(taken[index]); });
      };
      if (http2) {
        await times('h2of400', plain400, runs);
        await times('h2of2000', plain2000, 1);
        for (const [measured, viewer] of viewers) Object.assign(measured, await afterLargeLoad(viewer));
      } else {
        await times('h1of400', plain400, runs);
        await times('h1of24', plain24, runs * 2 + 1);
      }
    } finally {
      for (const [, viewer] of viewers) await viewer.close();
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
console.log(`Request queue (plain inscriptions, headless Chromium, latency ${latencyMs} ms, resolve to the first ` +
  `frame's request, median of ${runs}; baseline: protocol hidden, six in flight)`);
console.log(`  400 over HTTP/2     ${ms(now.h2of400)} (${trips(now.h2of400)}); baseline ${ms(baseline.h2of400)}; ` +
  `goal <= 12 round trips (${12 * latencyMs} ms)`);
console.log(`  400 over HTTP/1.1   ${ms(now.h1of400)}, ${(now.h1of400 / floorOf400).toFixed(2)}x the six-in-flight ` +
  `floor of ${ms(floorOf400)}; baseline ${ms(baseline.h1of400)} (${(baseline.h1of400 / floorOf400).toFixed(2)}x); goal <= 1.15x`);
console.log(`  24 over HTTP/1.1    ${ms(now.h1of24)}; baseline ${ms(baseline.h1of24)}; goal <= 450 ms`);
console.log(`  2,000 over HTTP/2   ${ms(now.h2of2000)} (${trips(now.h2of2000)}); baseline ${ms(baseline.h2of2000)}`);
console.log(`    elements in the document ${now.elements} (baseline ${baseline.elements}); ` +
  `script heap ${(now.heap / 1048576).toFixed(1)} MB (baseline ${(baseline.heap / 1048576).toFixed(1)} MB)`);
console.log(`    key typed in the search field to the next paint  median ${now.typing.median.toFixed(1)} ms, worst ` +
  `${now.typing.worst.toFixed(1)} ms over ${keystrokes} keys (baseline ${baseline.typing.median.toFixed(1)} ms); ` +
  'goal < 16 ms');
