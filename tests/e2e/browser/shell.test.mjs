// The shell in Chromium against the sample API: states of the resolve, the
// offset list and what the API receives.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { viewerOnSampleApi } from './harness.mjs';

let stack;
let viewer;

viewerOnSampleApi((started) => ({ stack, viewer } = started));

const stageText = () => viewer.page.textContent('.viewer-stage');
const resolveTargets = async () =>
  (await stack.requests()).filter((r) => r.method === 'GET' && r.path.includes('resolve')).map((r) => r.target);

test('starts with the empty view and a disabled reload button', async () => {
  const { page } = viewer;
  assert.equal(await page.textContent('.viewer-empty h1'), 'UTXO Viewer');
  assert.equal(await page.getAttribute('.viewer-brand-logo', 'src'), '/brand/minihero.webp');
  assert.equal(await page.isDisabled('button[title="Reload"]'), true);
  assert.equal(await page.isVisible('button[title="Save picture"]'), false, 'a picture needs the desktop window');
  assert.equal(await page.getAttribute('.viewer-search input', 'placeholder'), 'Inscription ID, number, UTXO or satpoint');
});

test('the info symbol is drawn from the bundled font', async () => {
  // Desktops often lack a font with "ⓘ", and the fallback draws an empty box; the browser reports the font used.
  const cdp = await viewer.page.context().newCDPSession(viewer.page);
  await cdp.send('DOM.enable');
  await cdp.send('CSS.enable');
  const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
  const { nodeId } = await cdp.send('DOM.querySelector', {
    nodeId: root.nodeId, selector: 'button[title="Toggle content info"]' });
  const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
  await cdp.detach();
  assert.equal(await viewer.page.textContent('button[title="Toggle content info"]'), 'ⓘ');
  assert.deepEqual(fonts.map((font) => font.familyName), ['Velkor Symbols']);
});

test('white space submits nothing', async () => {
  await stack.clearRequests();
  await viewer.submit('   ');
  assert.ok(await viewer.page.isVisible('.viewer-empty'));
  assert.deepEqual(await resolveTargets(), []);
});

test('a slow answer shows the resolving box, then the result', async () => {
  await viewer.submit('slow');
  await viewer.page.waitForSelector('text=Resolving input…');
  // The box is sized inline and drawn by the style sheet: a square with its text centred in it.
  const box = await viewer.page.$eval('.velkor-viewer-state', (node) => {
    const style = getComputedStyle(node);
    const { width, height } = node.getBoundingClientRect();
    return { square: width === height, display: style.display, align: style.alignItems, justify: style.justifyContent,
      text: style.textAlign, colour: style.color, border: `${style.borderTopWidth} ${style.borderTopStyle} ${style.borderTopColor}` };
  });
  assert.deepEqual(box, { square: true, display: 'flex', align: 'center', justify: 'center', text: 'center',
    colour: 'rgba(255, 255, 255, 0.75)', border: '1px solid rgba(0, 245, 230, 0.22)' });
  await viewer.page.waitForSelector('text=Resolving input…', { state: 'detached', timeout: 10000 });
  assert.ok(!(await stageText()).includes('Enter an inscription ID'));
});

test('failures show their message above the idle box', async () => {
  for (const [input, message] of [
    ['not-found', 'No inscription matches this input.'],
    ['server-error', 'No inscription found for this input.'],
    ['ok-false', 'No inscription found for this input.'],
  ]) {
    await viewer.submit(input);
    await viewer.page.waitForFunction((text) => document.querySelector('.viewer-stage').textContent.includes(text), message);
    assert.ok((await stageText()).includes('Enter an inscription ID, inscription number, or UTXO to preview it.'));
  }
  await viewer.submit('html-404');
  await viewer.page.waitForSelector('.velkor-viewer-error');
  const description = await viewer.page.textContent('.velkor-viewer-error');
  assert.ok(description.length > 0 && !description.includes('No inscription found'));
  const look = await viewer.page.$eval('.velkor-viewer-error', (node) => {
    const style = getComputedStyle(node);
    return [style.color, style.backgroundColor, style.borderTopLeftRadius];
  });
  assert.deepEqual(look, ['rgb(139, 0, 0)', 'rgba(255, 240, 240, 0.95)', '14px']);
});

test('an output lists its offsets, and odd input is sent percent-encoded', async () => {
  await stack.clearRequests();
  await viewer.submit('  2cc8fdd1fdd7bb53a1bf93e93098bc761bd4cc79845607039071254666ecfdd3:0 ');
  await viewer.page.waitForSelector('.desktop-offset-row');
  const rows = await viewer.page.$$eval('.desktop-offset-row strong', (nodes) => nodes.map((n) => n.textContent));
  assert.deepEqual(rows.slice(0, 3), ['Offset 0', 'Offset 1', 'Offset 2']);
  assert.deepEqual(await resolveTargets(), [
    '/api/viewer/resolve?input=2cc8fdd1fdd7bb53a1bf93e93098bc761bd4cc79845607039071254666ecfdd3%3A0',
  ]);

  await stack.clearRequests();
  await viewer.submit('%41 ü');
  await viewer.page.waitForSelector('.velkor-viewer-state', { state: 'detached' });
  assert.deepEqual(await resolveTargets(), ['/api/viewer/resolve?input=%2541%20%C3%BC']);
  assert.equal(await viewer.page.$('.velkor-viewer-error'), null);
});

test('reload resolves the active input again', async () => {
  await stack.clearRequests();
  await viewer.page.click('button[title="Reload"]');
  await viewer.page.waitForFunction(() => !document.querySelector('.velkor-viewer-state'));
  assert.equal((await resolveTargets()).length, 1);
  assert.deepEqual(viewer.errors, []);
});
