// The content info panel in Chromium against the sample API: the hint of an
// empty shell, a record from the document address, a root spec reported by
// the controller, failures and records with wrong types; screenshots of the
// shell and the filled panel at two window sizes.
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { before, test } from 'node:test';
import { artifactsDir } from '../paths.mjs';
import { moduleReady, viewerOnSampleApi } from './harness.mjs';

const card = '2ed118db6eaef7e4a1b93a98bbf566919865d4a19245244ca25df2591fe8a06ai0';
const root = 'e36ea554a4e82ed90939b48fc32bef238d661c684256bc76f2ba7baf2bc370a0i0';
const dash = '—';

let stack;
let viewer;

viewerOnSampleApi((started) => ({ stack, viewer } = started));
before(() => mkdir(artifactsDir, { recursive: true }));

// { "Card title": { "Label": "value" }, ... } plus the first card's note when it shows one.
const cards = () =>
  viewer.page.$$eval('.velkor-info-card', (nodes) =>
    Object.fromEntries(
      nodes.map((node) => {
        const rows = Object.fromEntries(
          [...node.querySelectorAll('.velkor-info-row')].map((row) => [
            row.querySelector('.velkor-info-label').textContent,
            row.querySelector('.velkor-info-value').textContent,
          ]),
        );
        const second = node.children[1];
        const shown = second?.classList.contains('velkor-info-row') ? rows : { note: second?.textContent };
        return [node.querySelector('.velkor-info-title').textContent, shown];
      }),
    ),
  );
const waitForContent = (text) =>
  viewer.page.waitForFunction(
    (t) => document.querySelector('.velkor-info-card')?.textContent.includes(t),
    text,
    { timeout: 10000 },
  );
// The page arrives with the first view drawn at build time, whose card shows the hint: the module must have
// taken the page over before the cards say anything about the address.
const showAddress = async (id) => {
  await viewer.page.goto(`${stack.docOrigin}/?id=${encodeURIComponent(id)}`);
  await viewer.page.waitForFunction(moduleReady);
  await viewer.page.waitForSelector('.velkor-info-card');
};
const snap = async (name) => {
  for (const [width, height] of [[1200, 800], [700, 600]]) {
    await viewer.page.setViewportSize({ width, height });
    await viewer.page.screenshot({ path: path.join(artifactsDir, `${name}-${width}x${height}.png`) });
  }
  await viewer.page.setViewportSize({ width: 1200, height: 800 });
};
const pageErrors = () => viewer.errors.filter((e) => !e.startsWith('Failed to load resource'));
const infoRequests = async () =>
  (await stack.requests()).map((r) => r.target).filter((t) => t.startsWith('/api/content-'));

test('an empty shell shows the hint, and a narrow window floats the panel over the stage', async () => {
  const { page } = viewer;
  const shown = await cards();
  assert.deepEqual(shown['Content Info'], { note: 'Enter an inscription ID to load metadata.' });
  assert.equal(shown['On-chain / Technical'].Owner, dash);
  assert.equal(shown['On-chain / Technical'].Satpoint, '-');
  assert.equal(shown['Velkor Spec'].Detected, 'no');
  assert.deepEqual(await infoRequests(), []);
  await snap('shell');

  await page.setViewportSize({ width: 700, height: 600 });
  const layout = await page.evaluate(() => {
    const panel = document.querySelector('.viewer-info-panel');
    const stage = document.querySelector('.viewer-stage').getBoundingClientRect();
    const box = panel.getBoundingClientRect();
    const position = getComputedStyle(panel).position;
    return { position, panel: [box.top, box.right, box.width], stageWidth: stage.width };
  });
  assert.deepEqual(layout, { position: 'fixed', panel: [52, 700, 380], stageWidth: 330 });
  await page.setViewportSize({ width: 1200, height: 800 });
});

test('an id in the document address fills the three cards from one content-info request', async () => {
  await stack.clearRequests();
  await showAddress(` ${card} `);
  await waitForContent('Velkor Sample Card #1');
  const shown = await cards();
  assert.deepEqual(shown['Content Info'], {
    Name: 'Velkor Sample Card #1',
    Collection: 'Velkor Samples',
    Inscription: '6412379',
    ID: card,
  });
  assert.equal(shown['On-chain / Technical'].Postage, '546');
  assert.equal(shown['On-chain / Technical'].Height, '840123');
  assert.equal(shown['On-chain / Technical'].Satpoint, `${card.slice(0, 64)}:0:0`);
  assert.deepEqual(shown['Velkor Spec'], {
    'Root ID': card,
    Detected: 'yes',
    Type: 'Velkor Card',
    Serial: 'VK-0001',
    Layout: '2048 × 2048',
    Slots: '4',
  });
  assert.deepEqual(await infoRequests(), [`/api/content-info/${card}`]);
  // Ids read in the monospace face; other values keep the panel's.
  const faces = await viewer.page.$$eval('.velkor-info-card:first-child .velkor-info-value',
    (nodes) => nodes.map((node) => getComputedStyle(node).fontFamily));
  assert.equal(faces[3], 'ui-monospace, SFMono-Regular, Menlo, monospace');
  assert.ok(faces.slice(0, 3).every((face) => face.startsWith('"Velkor Symbols"')), faces[0]);
});

test('a root reported by the viewer has its own spec loaded into the third card', async () => {
  await viewer.page.goto(stack.docOrigin);
  await viewer.page.waitForFunction(moduleReady);
  await stack.clearRequests();
  await viewer.submit('info-panel-root');
  await viewer.page.waitForFunction(
    (t) => [...document.querySelectorAll('.velkor-info-card')].pop()?.textContent.includes(t),
    'VK-ROOT-0007',
    { timeout: 10000 },
  );
  await waitForContent('Velkor Sample Card #1');
  const shown = await cards();
  assert.equal(shown['Content Info'].ID, card);
  assert.deepEqual(shown['Velkor Spec'], {
    'Root ID': root,
    Detected: 'yes',
    Type: 'Velkor Display Case',
    Serial: 'VK-ROOT-0007',
    Layout: '1726 × 1726',
    Slots: '9',
  });
  const requested = await infoRequests();
  assert.ok(requested.includes(`/api/content-info/${card}`), requested.join(' '));
  assert.ok(requested.includes(`/api/content-spec/${root}`), requested.join(' '));
  await snap('info-panel');
  await viewer.page.$eval('.viewer-info-scroll', (scroll) => scroll.scrollTo(0, scroll.scrollHeight));
  await viewer.page.screenshot({ path: path.join(artifactsDir, 'info-panel-spec-1200x800.png') });
});

test('failures and records with wrong types show fixed texts', async () => {
  const errorsBefore = pageErrors().length;
  const cases = [
    ['d7a230c4d5d1117dfdbfa731e1096a958d92bfe03bbd24e4a04c3c0942cffa3ai0', { note: 'Inscription is not indexed yet.' }],
    ['2aec37f5323fd9b258777be11e660f9902239fc83065ee1872f7cb944854104bi0', { note: 'Request failed: 503' }],
  ];
  for (const [id, expected] of cases) {
    await showAddress(id);
    await waitForContent(expected.note);
    const shown = await cards();
    assert.deepEqual(shown['Content Info'], expected);
    assert.equal(shown['On-chain / Technical'].Satpoint, '-');
    assert.equal(shown['Velkor Spec']['Root ID'], id);
  }

  await showAddress('6f3c76dd700687373df53a6bb844c28c21833300d61cc4ad7e221ff1d2c8c2b8i0');
  await waitForContent('404');
  let shown = await cards();
  assert.equal(shown['Content Info'].Name, '404');
  assert.equal(shown['Content Info'].Collection, '7.5');
  assert.equal(shown['Content Info'].Inscription, dash);
  assert.equal(shown['On-chain / Technical'].Postage, dash);
  assert.equal(shown['On-chain / Technical'].Satpoint, '99');
  assert.equal(shown['Velkor Spec'].Layout, `2048 × ${dash}`);
  assert.equal(shown['Velkor Spec'].Slots, dash);

  await showAddress('96040c06e3d7cc2f8dd3488a55b5f3b034eaa0717830895a6c57da37a2fda107i0');
  await waitForContent('Inscription0');
  shown = await cards();
  assert.equal(shown['Content Info'].Name, dash);
  assert.equal(shown['Content Info'].Inscription, '0');

  await stack.clearRequests();
  const output = '2cc8fdd1fdd7bb53a1bf93e93098bc761bd4cc79845607039071254666ecfdd3:0';
  await showAddress(output);
  await waitForContent(output);
  shown = await cards();
  assert.deepEqual(shown['Content Info'], { Name: dash, Collection: dash, Inscription: dash, ID: output });
  assert.deepEqual(await infoRequests(), []);
  assert.deepEqual(pageErrors().slice(errorsBefore), []);
});
