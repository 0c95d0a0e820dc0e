// A headless Chromium driven over its DevTools pipe with nothing but the page and runtime domains: unlike a
// test driver, it leaves the network domain off, so no request costs the browser a report to this process.
// Benchmarks that count per-request costs measure with it; what a user's browser pays is what it measures.
//
//   const browser = await launchQuietBrowser({ spki, viewport: { width, height } });
//   const page = await browser.open(url, { initScript });   // initScript runs in every document before its own
//   await page.evaluate('1 + 1');                          // an expression, or a function and its one argument
//   await page.waitFor(fn, arg, { timeout });               // until fn(arg) is truthy in the page
//   await page.press('a');                                  // one key, as the keyboard types it
//   await page.send('HeapProfiler.collectGarbage');         // any other command of the page's session
//   await browser.close();
import { spawn } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';

export async function launchQuietBrowser({ spki, viewport = { width: 1200, height: 900 } } = {}) {
  const profile = await mkdtemp(path.join(tmpdir(), 'velkor-quiet-'));
  const args = [
    '--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--no-first-run', '--disable-sync', '--disable-quic', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
    ...(spki ? [`--ignore-certificate-errors-spki-list=${spki}`] : []), 'about:blank',
  ];
  const child = spawn('/usr/bin/chromium', args, { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] });
  const [toBrowser, fromBrowser] = [child.stdio[3], child.stdio[4]];
  let nextId = 0;
  const pending = new Map();
  const listeners = new Set();
  let buffered = '';
  fromBrowser.on('data', (chunk) => {
    buffered += chunk.toString();
    for (let end = buffered.indexOf('\0'); end >= 0; end = buffered.indexOf('\0')) {
      const message = JSON.parse(buffered.slice(0, end));
      buffered = buffered.slice(end + 1);
      const waiting = pending.get(message.id);
      if (waiting) {
        pending.delete(message.id);
        if (message.error) waiting.reject(new Error(message.error.message));
        else waiting.resolve(message.result);
      } else {
        for (const listener of listeners) listener(message);
      }
    }
  });
  const exited = new Promise((resolve) => child.once('exit', resolve));
  const send = (method, params = {}, sessionId) => new Promise((resolve, reject) => {
    const id = ++nextId;
    pending.set(id, { resolve, reject });
    toBrowser.write(`${JSON.stringify({ id, method, params, ...(sessionId ? { sessionId } : {}) })}\0`);
  });
  const event = (sessionId, method) => new Promise((resolve) => {
    const listener = (message) => {
      if (message.sessionId !== sessionId || message.method !== method) return;
      listeners.delete(listener);
      resolve(message.params);
    };
    listeners.add(listener);
  });

  return {
    async open(url, { initScript } = {}) {
      // A window of its own, so that every page is visible and draws, as Playwright's pages do.
      const { targetId } = await send('Target.createTarget', { url: 'about:blank', newWindow: true });
      const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
      const command = (method, params) => send(method, params, sessionId);
      await command('Page.enable');
      // Each page acts as the focused one, as in a window of its own: typing reaches the field it focuses.
      await command('Emulation.setFocusEmulationEnabled', { enabled: true });
      await command('Emulation.setDeviceMetricsOverride', { ...viewport, deviceScaleFactor: 1, mobile: false });
      if (initScript) await command('Page.addScriptToEvaluateOnNewDocument', { source: initScript });
      const loaded = event(sessionId, 'Page.loadEventFired');
      await command('Page.navigate', { url });
      await loaded;
      const evaluate = async (fn, arg) => {
        const expression = typeof fn === 'function' ? `(${fn})(${JSON.stringify(arg)})` : fn;
        const { result, exceptionDetails } = await command('Runtime.evaluate', {
          expression, awaitPromise: true, returnByValue: true,
        });
        if (exceptionDetails) throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
        return result.value;
      };
      return {
        evaluate,
        send: command,
        async waitFor(fn, arg, { timeout = 30000, polling = 10 } = {}) {
          const deadline = Date.now() + timeout;
          for (;;) {
            const value = await evaluate(fn, arg);
            if (value) return value;
            if (Date.now() > deadline) throw new Error(`timed out waiting for ${fn.name || 'a condition'}`);
            await new Promise((resolve) => setTimeout(resolve, polling));
          }
        },
        async press(key) {
          const text = key.length === 1 ? key : undefined;
          await command('Input.dispatchKeyEvent', { type: 'keyDown', key, text });
          await command('Input.dispatchKeyEvent', { type: 'keyUp', key });
        },
      };
    },
    async close() {
      send('Browser.close').catch(() => {});
      await Promise.race([exited, new Promise((resolve) => setTimeout(resolve, 5000))]);
      child.kill('SIGKILL');
      await rm(profile, { recursive: true, force: true });
    },
  };
}
