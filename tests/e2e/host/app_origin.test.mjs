// The app's document is shown only in the window's top frame: an inscription frame that embeds velkor://app/
// and navigates itself there gets neither, and the window still shows the app.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { delay, until, viewerOnSampleApi } from './harness.mjs';

// Its frame document embeds velkor://app/ and then sets its own address to velkor://app/index.html.
const hostile = 'cab6cec6f9c3de2c829dd63c2b6c5aab43add00c5732a0ea128ff788b85412c6i0';

let desktop;
let stack;
let host;

viewerOnSampleApi((started) => ({ stack, desktop, host } = started));

test('an inscription frame that embeds the app and navigates itself there gets neither', async () => {
  await host.type('.viewer-search input', hostile);
  await host.click('.viewer-primary-button');
  const frame = `iframe[title="${hostile}"]`;
  await until(() => host.eval('return !!document.querySelector(arguments[0])', frame), { what: 'the inscription frame' });
  await until(() => host.inFrame(frame, () => host.eval('return !!document.getElementById("hostile")')),
    { what: 'the hostile content' });
  // Its own navigation was asked for 300 ms after it loaded.
  await delay(1500);

  const inFrame = await host.inFrame(frame, () => host.eval(`return [location.href,
    !!document.getElementById('hostile'), document.getElementById('embedded').getAttribute('src')]`));
  assert.deepEqual(inFrame, [`${stack.apiBase}/api/inscription/${hostile}?viewer=1&embed=1`, true, 'velkor://app/']);
  const embedded = await host.inFrame(frame, () => host.inFrame('#embedded', () =>
    host.eval('return [location.href, !!document.querySelector(".viewer-shell"), document.scripts.length]')));
  assert.deepEqual(embedded, ['about:blank', false, 0]);

  assert.equal(await host.url(), 'velkor://app/index.html');
  assert.equal(await host.eval('return document.querySelectorAll(".viewer-shell").length'), 1);
});
