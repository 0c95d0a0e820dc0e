// The document's Content Security Policy in Chromium: markup that finds its way into the document runs
// nothing, and the document itself keeps to its policy (the harness fails any suite it breaches).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { viewerOnSampleApi } from './harness.mjs';

const inscription = '2ed118db6eaef7e4a1b93a98bbf566919865d4a19245244ca25df2591fe8a06ai0';

let viewer;

viewerOnSampleApi((started) => ({ viewer } = started));

test('the document is drawn under its policy without breaching it', async () => {
  await viewer.submit(inscription);
  await viewer.page.waitForSelector('.velkor-viewer iframe');
  assert.deepEqual(viewer.takeViolations(), []);
});

test('inline handlers and inline scripts added to the document do not run', async () => {
  const { page } = viewer;
  await page.evaluate(() => {
    window.ran = [];
    const holder = document.createElement('div');
    holder.id = 'injected';
    holder.innerHTML = '<img id="broken" src="data:," onerror="window.ran.push(\'onerror\')">' +
      '<button id="clicked" onclick="window.ran.push(\'onclick\')">x</button>' +
      '<a id="link" href="javascript:window.ran.push(\'href\')">y</a>';
    document.body.append(holder);
    const script = document.createElement('script');
    script.textContent = "window.ran.push('script')";
    document.body.append(script);
    const frame = document.createElement('iframe');
    frame.srcdoc = "<script>parent.ran.push('srcdoc')</script>";
    document.body.append(frame);
  });
  await page.click('#clicked');
  await page.click('#link');
  await page.waitForTimeout(300);
  assert.deepEqual(await page.evaluate(() => window.ran), []);
  const refused = viewer.takeViolations();
  for (const directive of ['script-src-attr', 'script-src-elem']) {
    assert.ok(refused.some((report) => report.startsWith(`${directive} refused inline`)), `${directive}: ${refused}`);
  }
  await page.evaluate(() => document.getElementById('injected').remove());
});

test('a timer given script text runs nothing', async () => {
  const { page } = viewer;
  await page.evaluate(() => {
    window.compiled = [];
    setTimeout("window.compiled.push('timer')", 0);
  });
  await page.waitForTimeout(200);
  assert.deepEqual(await page.evaluate(() => window.compiled), []);
  assert.deepEqual(viewer.takeViolations(), ['script-src refused eval']);
});
