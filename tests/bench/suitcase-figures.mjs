// Prints the suitcase's figures in headless Chromium for a suitcase with 200 children: how many elements the
// shelf holds while it scrolls from end to end (bounded by the shelf window, not by the children), and the
// script time of one lid-drag pointer move (median over real mouse moves, read from the renderer's
// ScriptDuration metric, and over dispatched pointer events timed with performance.now).
import { rm } from 'node:fs/promises';
import { openViewer } from '../e2e/browser/harness.mjs';
import { startStack } from '../e2e/sample-api.mjs';
import { suitcaseFixtures } from './suitcase-fixtures.mjs';

const children = 200;
const moves = 120;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) * p)];

// Canvas units of the suitcase to page coordinates.
async function canvasPoint(page, x, y) {
  return page.evaluate(([cx, cy]) => {
    const box = document.querySelector('.suitcase-runtime').getBoundingClientRect();
    const scale = box.width / 2048;
    return { x: box.left + cx * scale, y: box.top + cy * scale };
  }, [x, y]);
}

async function shelfCounts(page, scrollLeft) {
  return page.evaluate(async (left) => {
    const shelf = document.querySelector('.suitcase-shelf');
    shelf.scrollLeft = left;
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    // Let the cards' child views finish loading, so that the count is of what stays drawn.
    const settled = () => [...shelf.querySelectorAll('.suitcase-card')].every((card) => card.querySelector('iframe'));
    for (let i = 0; i < 100 && !settled(); i++) await new Promise((resolve) => setTimeout(resolve, 50));
    const cards = [...shelf.querySelectorAll('.suitcase-card')].map((c) => Number(c.dataset.structuralNumber));
    return {
      scrollLeft: shelf.scrollLeft,
      elements: shelf.getElementsByTagName('*').length,
      cards: cards.length,
      first: cards[0],
      last: cards[cards.length - 1],
    };
  }, scrollLeft);
}

// Real mouse moves through the DevTools protocol; each move's script time is the growth of ScriptDuration.
// `offset(i)` is the i-th move's distance below the press, in CSS pixels (one degree of lid turn each).
async function lidMoveScriptTimes(page, offset) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
  const scriptSeconds = async () =>
    (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'ScriptDuration').value;
  const start = await canvasPoint(page, 1024, 1900);
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  const times = [];
  for (let i = 1; i <= moves; i++) {
    const before = await scriptSeconds();
    await cdp.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: start.x, y: start.y + offset(i), button: 'left', buttons: 1 });
    times.push(((await scriptSeconds()) - before) * 1000);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
  }
  await page.mouse.move(start.x, start.y);
  await page.mouse.up();
  await cdp.detach();
  return times;
}

// Pointer events dispatched on the overlay, timed up to the end of the redraw they cause. The page's clock is
// coarse (0.1 ms), so moves are timed in batches of ten and each batch gives the mean of its moves.
async function dispatchedMoveTimes(page) {
  return page.evaluate(async (count) => {
    const overlay = document.querySelector('.suitcase-overlay');
    const rect = overlay.getBoundingClientRect();
    const x = rect.left + rect.width / 2;
    const y0 = rect.top + rect.height * 0.9;
    const fire = (type, y) =>
      overlay.dispatchEvent(new PointerEvent(type, { pointerId: 7, isPrimary: true, clientX: x, clientY: y, bubbles: true }));
    fire('pointerdown', y0);
    const times = [];
    for (let batch = 0; batch < count / 10; batch++) {
      const t0 = performance.now();
      for (let i = 1; i <= 10; i++) {
        fire('pointermove', y0 + (((batch * 10 + i) % 60 < 30) ? i : 10 - i));
        await Promise.resolve();  // the redraw runs in the microtask the move queued
      }
      times.push((performance.now() - t0) / 10);
    }
    fire('pointerup', y0);
    return times;
  }, moves);
}

const { dir, utxo } = await suitcaseFixtures(children);
const stack = await startStack({ extraArgs: ['--fixtures', dir] });
const viewer = await openViewer(stack, {
  viewport: { width: 1200, height: 900 },
  storage: {
    'velkor:viewer-api-provider': 'custom',
    'velkor:viewer-api-base-url': stack.apiBase,
    'velkor:runtime-enabled': '1',
  },
});
try {
  const { page } = viewer;
  await viewer.submit(utxo);
  await page.waitForSelector('.suitcase-runtime', { timeout: 120000 });

  // Open the lid by dragging up from the storage area.
  const from = await canvasPoint(page, 1024, 1900);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  for (let i = 1; i <= 10; i++) await page.mouse.move(from.x, from.y - 25 * i);
  await page.mouse.up();
  await page.waitForSelector('.suitcase-card');

  console.log(`Suitcase with ${children} children (headless Chromium)`);
  const pitch = await page.evaluate(() => {
    const shelf = document.querySelector('.suitcase-shelf');
    return { width: shelf.scrollWidth, client: shelf.clientWidth };
  });
  let most = 0;
  for (const fraction of [0, 0.25, 0.5, 0.75, 1]) {
    const counts = await shelfCounts(page, Math.round((pitch.width - pitch.client) * fraction));
    most = Math.max(most, counts.elements);
    console.log(`  shelf at scroll ${String(counts.scrollLeft).padStart(6)}: ${counts.cards} cards (${counts.first}–${counts.last}), ` +
      `${counts.elements} elements inside the shelf`);
  }
  console.log(`  most elements inside the shelf: ${most} (window of 10 cards; ${children} children)`);

  // Down and back up within the open range: the shelf and its cards stay drawn.
  const real = await lidMoveScriptTimes(page, (i) => (i % 60 < 30 ? i % 30 : 30 - (i % 30)));
  console.log(`  lid-drag pointer move, script time (ScriptDuration): median ${median(real).toFixed(2)} ms, ` +
    `p90 ${percentile(real, 0.9).toFixed(2)} ms over ${moves} real mouse moves (budget 4 ms)`);
  // Back and forth across the shelf threshold (-80 degrees): every move shows or hides the shelf with its cards.
  const crossing = await lidMoveScriptTimes(page, (i) => (i % 2 ? 79 : 81));
  console.log(`  the same across the shelf threshold (shelf shown or hidden each move): ` +
    `median ${median(crossing).toFixed(2)} ms, p90 ${percentile(crossing, 0.9).toFixed(2)} ms (budget 8 ms p90)`);
  const dispatched = await dispatchedMoveTimes(page);
  console.log(`  lid-drag pointer move, dispatch to redrawn (performance.now): median ${median(dispatched).toFixed(3)} ms, ` +
    `p90 ${percentile(dispatched, 0.9).toFixed(3)} ms over ${moves} dispatched moves in batches of 10`);
  if (viewer.errors.length) console.log(`  page errors: ${viewer.errors.join('; ')}`);
} finally {
  await viewer.close();
  await stack.stop();
  await rm(dir, { recursive: true, force: true });
}
