// Harness of the desktop host suites: the real host window (GTK 3 + WebKitGTK) under Xvfb, driven through
// WebKit's own WebDriver. Needs no display and works as root; every process it starts is its own and is
// stopped by stop() (or when Node exits).
//
//   viewerOnSampleApi((s) => ({ stack, desktop, host } = s));  // a suite's usual setup, stopped after it
//   desktopForSuite((s) => ({ desktop } = s), { api: false, launch: false });  // the parts a suite asks for
//   desktopForSuite((s) => ({ stack, other, desktop, host } = s), { otherApi: {} });  // with a second API
//   const desktop = await startDesktop();              // Xvfb + openbox + private D-Bus + unlocked gnome-keyring
//                                                      // ({ keyring: false }: a session without a Secret Service)
//   const host = await desktop.launchHost();           // test build of the host, WebDriver attached, document loaded
//                                                      // ({ args: ['abc:0'] }: with a command line)
//   await host.eval('return document.title');          // script in the document (arguments: ...args)
//   await host.waitFor('return !!document.querySelector(".viewer-shell")');
//   await host.newSession();                           // after the web process ended: WebKit ended the session
//   await host.useApi(stack.apiBase);                  // custom provider at that API, runtime objects on, reloaded
//   await host.click('.viewer-icon-button[title="Minimize"]');          // real pointer click
//   await host.click({ css: 'button', text: 'Save' });  // elements can also be picked by their text
//   await host.type('.viewer-search input', 'abc…i0');  // real key presses into an element
//   await host.inFrame('iframe[title="<id>"]', () => host.click('button'));  // inside a frame
//   await host.drag('.slab', { dx: 120, dy: 0 });      // pointer drag from the element's centre
//   await host.wheel('.album', { deltaY: 300 });       // a wheel event over the element (listeners see it)
//   await host.keys('ctrl+plus');                      // real key presses into the window (xdotool names)
//   await host.wheelAt(300, 300, -2, { ctrl: true });  // real wheel notches at a point of the window
//   await host.screenshot(path.join(artifactsDir, 'slab.png'));
//   await host.request('isMaximized', { window: 'main' });  // a bridge request from the document:
//                                                      // { ok: true, result } or { ok: false, error }
//   await host.windowState();                          // _NET_WM_STATE atoms of the window, e.g. ['MAXIMIZED_VERT', …]
//   await host.geometry(); await host.position();      // its content's size, and where it sits on the screen
//   await host.resizeTo(900, 650); await host.moveTo(120, 90); await host.active();
//   const code = await host.close();                   // closes the window as a user does (Alt+F4), exit status
//   const site = await desktop.serve({ '/page.html': '<p>hi</p>' });  // a second origin: site.origin, site.requests
//   await desktop.secret('velkor:viewer-api-token');   // what the Secret Service holds under that name, or null
//   await desktop.secretItems('velkor:viewer-api-token');  // every such item: [{ secret, attributes }]
//   await desktop.storeSecret({ name: 'x' }, 'secret'); // an item stored by another program
//   await desktop.lockKeyring();                       // later reads need a prompt, which goes unanswered
//   await desktop.openedUrls();                        // addresses handed to the system browser
//   await desktop.runHost(hostBinary(''), { args: ['--help'] });  // to its end: { code, stdout, stderr, output }
//   await desktop.answerFileChooser({ typed: '/tmp/x/stage.png' });  // GTK's file chooser: a path typed, Return
//   await desktop.clipboard('image/png');              // what the clipboard offers as that type (a Buffer), or null
//   await desktop.stop();
//
// Paths: VELKOR_NATIVE_BUILD (default build/native) holds the built host; the host's document is whatever its
// build embedded (normally dist/).
import { execFile, spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdir, mkdtemp, readFile, rm, writeFile, chmod } from 'node:fs/promises';
import { createServer } from 'node:http';
import net from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

import { hostBinary } from '../paths.mjs';
import { startStack } from '../sample-api.mjs';
import { forSuite } from '../suite.mjs';

const run = promisify(execFile);
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
const started = new Set();

const killStarted = () => {
  for (const child of started) child.kill('SIGKILL');
};
process.on('exit', killStarted);
for (const signal of ['SIGINT', 'SIGTERM']) {
  process.once(signal, () => {
    killStarted();
    process.exit(1);
  });
}

// A suite's parts, from before its tests to after them: a sample API (`api`: startStack's options, false for
// none), a second one when `otherApi` gives its options, a desktop (`desktop`: startDesktop's options) and the
// host's window (`launch`: launchHost's options, false for none), pointed at the first API unless `useApi` is
// false. `started` receives { stack, other, desktop, host }.
export function desktopForSuite(started, { api = {}, otherApi = false, desktop = {}, launch = {}, useApi = true } = {}) {
  forSuite(async (keep) => {
    const parts = {};
    if (api) parts.stack = keep(await startStack(api));
    if (otherApi) parts.other = keep(await startStack(otherApi));
    parts.desktop = keep(await startDesktop(desktop));
    if (launch) parts.host = await parts.desktop.launchHost(launch);
    if (parts.host && parts.stack && useApi) await parts.host.useApi(parts.stack.apiBase);
    return parts;
  }, started);
}

// The setup most suites share: a sample API, a desktop and the host's window on that API. `launch`: launchHost's
// options.
export const viewerOnSampleApi = (started, launch = {}) => desktopForSuite(started, { launch });

export const delay = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function until(check, { timeoutMs = 10000, intervalMs = 100, what = 'condition' } = {}) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await check().catch(() => undefined);
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await delay(intervalMs);
  }
}

function launch(command, args, { env, stdin = 'ignore', extraFds = [] } = {}) {
  const child = spawn(command, args, { env, stdio: [stdin, 'pipe', 'pipe', ...extraFds] });
  started.add(child);
  let output = '';
  const streams = { stdout: '', stderr: '' };
  for (const name of ['stdout', 'stderr']) {
    child[name].on('data', (chunk) => {
      output += chunk;
      streams[name] += chunk;
    });
  }
  child.exited = new Promise((resolve) => child.on('exit', (code, signal) => {
    started.delete(child);
    resolve({ code, signal });
  }));
  child.closed = new Promise((resolve) => child.on('close', (code, signal) => resolve({ code, signal })));
  child.output = () => output;
  child.streams = () => ({ ...streams });
  return child;
}

async function stopChild(child, { graceMs = 3000 } = {}) {
  if (!started.has(child)) return child.exited;
  child.kill('SIGTERM');
  const timer = setTimeout(() => child.kill('SIGKILL'), graceMs);
  const result = await child.exited;
  clearTimeout(timer);
  return result;
}

async function freePort() {
  const server = net.createServer();
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  const { port } = server.address();
  server.close();
  await once(server, 'close');
  return port;
}

// A session bus without service activation: nothing starts behind the test's back.
const busConfig = (dir) => `<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=${dir}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
`;

async function startXvfb(env, children) {
  const xvfb = launch('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
    { env, extraFds: ['pipe'] });
  children.push(xvfb);
  let text = '';
  for await (const chunk of xvfb.stdio[3]) {
    text += chunk;
    if (text.includes('\n')) break;
  }
  if (!text.trim()) throw new Error(`Xvfb did not start: ${xvfb.output()}`);
  return `:${text.trim()}`;
}

export async function startDesktop({ keyring = true, keyringPassword = 'velkor-test' } = {}) {
  const dir = await mkdtemp(path.join(tmpdir(), 'velkor-host-e2e-'));
  const home = path.join(dir, 'home');
  const dirs = {
    HOME: home,
    XDG_DATA_HOME: path.join(home, '.local/share'),
    XDG_CONFIG_HOME: path.join(home, '.config'),
    XDG_CACHE_HOME: path.join(home, '.cache'),
    XDG_RUNTIME_DIR: path.join(dir, 'runtime'),
  };
  for (const folder of Object.values(dirs)) await mkdir(folder, { recursive: true, mode: 0o700 });
  const env = { ...process.env, ...dirs, GDK_BACKEND: 'x11', NO_AT_BRIDGE: '1', LANG: 'C.UTF-8' };
  for (const name of ['DISPLAY', 'WAYLAND_DISPLAY', 'DBUS_SESSION_BUS_ADDRESS', 'WEBKIT_INSPECTOR_SERVER']) {
    delete env[name];
  }

  const children = [];
  try {
    return await startSession(dir, home, dirs, env, children, { keyring, keyringPassword });
  } catch (error) {
    // Nothing may outlive a failed start: a stray Xvfb would keep the suite's process from ever ending.
    for (const child of children.reverse()) await stopChild(child);
    throw error;
  }
}

// A window manager for the display. openbox now and then quits or stalls on a display that has only just
// come up; a fresh start settles it, and the error says what openbox printed.
async function startWindowManager(env, children, attempts = 3) {
  for (let attempt = 1; ; attempt++) {
    const openbox = launch('openbox', [], { env });
    children.push(openbox);
    const managing = until(async () => (await run('xprop', ['-root', '_NET_SUPPORTING_WM_CHECK'],
      { env, timeout: 5000 })).stdout.includes('window id'), { what: 'openbox', timeoutMs: 15000 });
    const quit = openbox.closed.then(({ code, signal }) => {
      throw new Error(`openbox quit (${signal || `status ${code}`})`);
    });
    // Whichever of the two loses the race may still fail later; that is expected.
    managing.catch(() => {});
    quit.catch(() => {});
    try {
      await Promise.race([managing, quit]);
      return;
    } catch (error) {
      await stopChild(openbox);
      if (attempt === attempts) throw new Error(`${error.message}; openbox said: ${openbox.output().trim()}`);
    }
  }
}

async function startSession(dir, home, dirs, env, children, { keyring, keyringPassword }) {
  env.DISPLAY = await startXvfb(env, children);

  await startWindowManager(env, children);

  const busDir = path.join(dir, 'bus');
  await mkdir(busDir);
  await writeFile(path.join(dir, 'bus.conf'), busConfig(busDir));
  const bus = launch('dbus-daemon', [`--config-file=${path.join(dir, 'bus.conf')}`, '--nofork', '--print-address=1'],
    { env });
  children.push(bus);
  env.DBUS_SESSION_BUS_ADDRESS = (await until(async () => bus.output().split('\n')[0].trim(), { what: 'D-Bus' }));

  if (keyring) {
    const daemon = launch('gnome-keyring-daemon', ['--foreground', '--unlock', '--components=secrets'],
      { env, stdin: 'pipe' });
    daemon.stdin.end(keyringPassword);
    children.push(daemon);
    await until(async () => (await run('dbus-send', ['--session', '--print-reply', '--dest=org.freedesktop.DBus',
      '/org/freedesktop/DBus', 'org.freedesktop.DBus.NameHasOwner', 'string:org.freedesktop.secrets'], { env }))
      .stdout.includes('boolean true'), { what: 'the Secret Service' });
  }

  // The system browser: a desktop entry that records the addresses it is given.
  const openedFile = path.join(dir, 'opened-urls');
  const recorder = path.join(dir, 'record-url');
  await writeFile(recorder, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${openedFile}'\n`);
  await chmod(recorder, 0o755);
  await mkdir(path.join(dirs.XDG_DATA_HOME, 'applications'), { recursive: true });
  await writeFile(path.join(dirs.XDG_DATA_HOME, 'applications/velkor-test-browser.desktop'),
    `[Desktop Entry]\nType=Application\nName=Test Browser\nExec=${recorder} %u\n` +
    'MimeType=x-scheme-handler/http;x-scheme-handler/https;\n');
  await writeFile(path.join(dirs.XDG_CONFIG_HOME, 'mimeapps.list'), '[Default Applications]\n' +
    'x-scheme-handler/http=velkor-test-browser.desktop\nx-scheme-handler/https=velkor-test-browser.desktop\n');

  const servers = [];
  const hosts = [];
  return {
    dir,
    home,
    env,
    launchHost: async (options = {}) => {
      const host = await launchHost(env, options);
      hosts.push(host);
      return host;
    },
    // Runs a host build to its end without WebDriver (start-up failures, printing options, a second start):
    // { code, signal, output, stdout, stderr }.
    runHost: async (binary, { args = [], timeoutMs = 20000, display = true } = {}) => {
      const child = launch(binary, args, { env: display ? env : { ...env, DISPLAY: '' } });
      const timer = setTimeout(() => child.kill('SIGKILL'), timeoutMs);
      const result = await child.closed;
      clearTimeout(timer);
      return { ...result, output: child.output(), ...child.streams() };
    },
    // Answers GTK's file chooser, open or about to open, as a user does: types `typed` (a full path; none keeps
    // the offered name) into its name field, then presses `key` (Return saves, Escape cancels).
    async answerFileChooser({ typed = null, key = 'Return', title = 'Save picture' } = {}) {
      const dialog = await until(async () => (await run('xdotool', ['search', '--onlyvisible', '--name', `^${title}$`],
        { env })).stdout.trim().split('\n')[0], { what: `the "${title}" dialog` });
      await run('xdotool', ['windowactivate', '--sync', dialog], { env });
      if (typed !== null) {
        await run('xdotool', ['key', '--clearmodifiers', 'ctrl+a'], { env });
        await run('xdotool', ['type', '--delay', '20', typed], { env });
      }
      await run('xdotool', ['key', '--clearmodifiers', key], { env });
      await until(async () => !(await run('xdotool', ['search', '--onlyvisible', '--name', `^${title}$`], { env })
        .catch(() => ({ stdout: '' }))).stdout.trim(), { what: `the "${title}" dialog to close` });
    },
    // What the clipboard offers as `type` (bytes), or null when it offers nothing of that type.
    async clipboard(type) {
      try {
        return (await run('xclip', ['-selection', 'clipboard', '-t', type, '-o'],
          { env, encoding: 'buffer', timeout: 5000 })).stdout;
      } catch {
        return null;
      }
    },
    async secret(name) {
      try {
        return (await run('secret-tool', ['lookup', 'name', name], { env })).stdout;
      } catch {
        return null;
      }
    },
    // Every item the Secret Service holds under that name: [{ secret, attributes: { name, origin, … } }].
    async secretItems(name) {
      const { stdout, stderr } = await run('secret-tool', ['search', '--all', 'name', name], { env })
        .catch(() => ({ stdout: '', stderr: '' }));
      const items = [];
      for (const line of `${stdout}\n${stderr}`.split('\n')) {
        if (line.startsWith('[/')) items.push({ path: line, secret: null, attributes: {} });
        const field = /^(\S+) = (.*)$/.exec(line);
        if (!field || !items.length) continue;
        const item = items[items.length - 1];
        if (field[1] === 'secret') item.secret = field[2];
        if (field[1].startsWith('attribute.')) item.attributes[field[1].slice('attribute.'.length)] = field[2];
      }
      return items;
    },
    // Stores a secret with exactly these attributes, as another program (or an earlier version) would.
    async storeSecret(attributes, secret) {
      const child = spawn('secret-tool', ['store', '--label=stored by the test', ...Object.entries(attributes).flat()],
        { env, stdio: ['pipe', 'ignore', 'inherit'] });
      child.stdin.end(secret);
      const [code] = await once(child, 'exit');
      if (code !== 0) throw new Error(`secret-tool store ended with ${code}`);
    },
    // Locks the login keyring; unlocking it then needs a prompt, which this desktop cannot show.
    async lockKeyring() {
      await run('dbus-send', ['--session', '--print-reply', '--dest=org.freedesktop.secrets', '/org/freedesktop/secrets',
        'org.freedesktop.Secret.Service.Lock', 'array:objpath:/org/freedesktop/secrets/collection/login'], { env });
    },
    async openedUrls() {
      return (await readFile(openedFile, 'utf8').catch(() => '')).split('\n').filter(Boolean);
    },
    async serve(files) {
      const site = await serve(files);
      servers.push(site);
      return site;
    },
    async stop() {
      for (const host of hosts) await host.kill();
      for (const site of servers) await site.close();
      for (const child of children.reverse()) await stopChild(child);
      await rm(dir, { recursive: true, force: true });
    },
  };
}

// A second origin for inscription-like content. Values are bodies (text/html) or { body, headers }.
async function serve(files) {
  const requests = [];
  const server = createServer((request, response) => {
    requests.push(request.url);
    const file = files[new URL(request.url, 'http://x').pathname];
    if (file === undefined) {
      response.writeHead(404).end();
      return;
    }
    const { body, headers = {} } = typeof file === 'string' ? { body: file } : file;
    response.writeHead(200, { 'content-type': 'text/html; charset=utf-8', ...headers }).end(body);
  });
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    requests,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// The page shows the shell's first view, drawn at build time, before its module runs; the module has taken
// the page over once the view runtime has given the shell a node id.
const moduleReady = 'document.querySelector(".viewer-shell")?.__velkorId !== undefined';

async function launchHost(env, {
  binary = hostBinary(), args = [], extraEnv = {}, waitForDocument = true, sessionTimeoutMs = 60000,
} = {}) {
  const inspectorPort = await freePort();
  const child = launch(binary, args,
    { env: { ...env, ...extraEnv, WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspectorPort}` } });
  const driverPort = await freePort();
  const driver = launch('WebKitWebDriver', [`--port=${driverPort}`, `--target=127.0.0.1:${inspectorPort}`], { env });
  const base = `http://127.0.0.1:${driverPort}`;

  async function call(method, route, body, { timeoutMs = 60000 } = {}) {
    const response = await fetch(`${base}${route}`, {
      method,
      headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(timeoutMs),
    });
    const { value } = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${route}: ${value?.error}: ${value?.message}`);
    return value;
  }

  // A host that refuses automation leaves the request hanging: no attempt may outlast the session timeout.
  const deadline = Date.now() + sessionTimeoutMs;
  const openSession = () => call('POST', '/session', { capabilities: { alwaysMatch: {} } },
    { timeoutMs: Math.max(1000, deadline - Date.now()) });
  const opened = await until(async () => (started.has(child) ? { id: (await openSession()).sessionId } : { ended: true }),
    { timeoutMs: sessionTimeoutMs, intervalMs: 200, what: 'a WebDriver session with the host' })
    .catch((error) => ({ error }));
  if (!opened.id) {
    driver.kill('SIGKILL');
    child.kill('SIGKILL');
    throw new Error(`${opened.ended ? 'the host ended at start' : opened.error.message}\n${child.output()}`);
  }
  let sessionId = opened.id;
  const session = (route) => `/session/${sessionId}${route}`;

  const x11 = async (tool, ...args) => (await run(tool, args, { env })).stdout.trim();

  const host = {
    process: child,
    output: () => child.output(),
    exited: child.exited,

    // WebKit ends the WebDriver session when the page's web process ends or stops answering; a new one drives the
    // same window.
    async newSession() {
      sessionId = await until(async () => (await call('POST', '/session', { capabilities: { alwaysMatch: {} } }))
        .sessionId, { timeoutMs: 30000, intervalMs: 200, what: 'a new WebDriver session' });
    },
    eval: (script, ...args) => call('POST', session('/execute/sync'), { script, args }),
    evalAsync: (script, ...args) => call('POST', session('/execute/async'), { script, args }),
    waitFor: (script, options = {}) =>
      until(() => host.eval(script), { what: script, ...options }),
    // Points the document at an API (custom provider, runtime objects on) and reloads it with that setting.
    async useApi(apiBase) {
      await host.eval(`
        localStorage.setItem('velkor:viewer-api-provider', 'custom');
        localStorage.setItem('velkor:viewer-api-base-url', arguments[0]);
        localStorage.setItem('velkor:runtime-enabled', '1');
        window.velkorBeforeReload = true;
        location.reload();`, apiBase);
      await host.waitFor(`return !window.velkorBeforeReload && ${moduleReady}`, { timeoutMs: 20000 });
    },
    url: () => call('GET', session('/url')),
    windowHandles: () => call('GET', session('/window/handles')),

    // A CSS selector, or { css, text }: the first match whose trimmed text is `text`.
    async find(selector) {
      if (typeof selector === 'string') {
        return (await call('POST', session('/element'), { using: 'css selector', value: selector }))[ELEMENT];
      }
      const element = await host.eval(`const [css, text] = arguments;
        return [...document.querySelectorAll(css)].find((e) => e.textContent.trim() === text) ?? null;`,
      selector.css, selector.text);
      if (!element) throw new Error(`no element ${selector.css} reading "${selector.text}"`);
      return element[ELEMENT];
    },
    async click(selector) {
      await call('POST', session(`/element/${await host.find(selector)}/click`), {});
    },
    async type(selector, text) {
      await call('POST', session(`/element/${await host.find(selector)}/value`), { text });
    },
    async inFrame(frameCss, work) {
      await call('POST', session('/frame'), { id: { [ELEMENT]: await host.find(frameCss) } });
      try {
        return await work();
      } finally {
        await call('POST', session('/frame/parent'), {});
      }
    },
    async drag(css, { dx = 0, dy = 0, steps = 8 } = {}) {
      const origin = { [ELEMENT]: await host.find(css) };
      // Steps in whole pixels that add up to exactly (dx, dy).
      const at = (i) => [Math.round((dx * i) / steps), Math.round((dy * i) / steps)];
      const moves = Array.from({ length: steps }, (_, i) => {
        const [[x0, y0], [x1, y1]] = [at(i), at(i + 1)];
        return { type: 'pointerMove', origin: 'pointer', x: x1 - x0, y: y1 - y0, duration: 16 };
      });
      await call('POST', session('/actions'), {
        actions: [{
          type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
          actions: [{ type: 'pointerMove', origin, x: 0, y: 0 }, { type: 'pointerDown', button: 0 }, ...moves,
            { type: 'pointerUp', button: 0 }],
        }],
      });
    },
    async wheel(css, { deltaX = 0, deltaY = 0 } = {}) {
      const origin = { [ELEMENT]: await host.find(css) };
      await call('POST', session('/actions'), {
        actions: [{ type: 'wheel', id: 'wheel', actions: [{ type: 'scroll', origin, x: 0, y: 0, deltaX, deltaY }] }],
      });
    },
    async screenshot(file) {
      await mkdir(path.dirname(file), { recursive: true });
      await writeFile(file, Buffer.from(await call('GET', session('/screenshot')), 'base64'));
    },

    // One request through the bridge, sent from the document as the front end sends it.
    request: (method, params) => host.evalAsync(`
      const [method, params, done] = arguments;
      const id = Math.random();
      if (document.documentElement.getAttribute('data-velkor-host') !== '1') return done({ notInHost: true });
      const listen = (event) => {
        const answer = JSON.parse(event.detail);
        if (answer.id !== id) return;
        document.removeEventListener('velkor:host-response', listen);
        done(answer.ok ? { ok: true, result: answer.result } : { ok: false, error: answer.error });
      };
      document.addEventListener('velkor:host-response', listen);
      document.dispatchEvent(new CustomEvent('velkor:host-request', { detail: JSON.stringify({ id, method, params }) }));
    `, method, params),

    // The window the window manager manages for the host, shown or not.
    windowId: () => until(async () => {
      const windows = (await x11('xdotool', 'search', '--pid', String(child.pid), '--name', '.')).split('\n');
      for (const window of windows) {
        if ((await x11('xprop', '-id', window, 'WM_STATE')).includes('window state')) return window;
      }
      return undefined;
    }, { what: 'the host window' }),
    windowTitle: async () => x11('xdotool', 'getwindowname', await host.windowId()),
    // Real key presses (xdotool key names) into the focused window.
    async keys(...names) {
      await x11('xdotool', 'windowactivate', '--sync', await host.windowId());
      await x11('xdotool', 'key', '--clearmodifiers', ...names);
    },
    // Wheel notches at a point of the window (x, y from its top left); up is negative.
    async wheelAt(x, y, notches, { ctrl = false } = {}) {
      const button = notches < 0 ? '4' : '5';
      const clicks = Array.from({ length: Math.abs(notches) }, () => ['click', button]).flat();
      await x11('xdotool', 'mousemove', '--window', await host.windowId(), String(x), String(y),
        ...(ctrl ? ['keydown', 'ctrl'] : []), ...clicks, ...(ctrl ? ['keyup', 'ctrl'] : []));
    },
    // Whether the window has the focus.
    active: async () => (await x11('xdotool', 'getactivewindow')) === await host.windowId(),
    // Resizes or moves the window as the window manager does for a user.
    async resizeTo(width, height) {
      await x11('xdotool', 'windowsize', '--sync', await host.windowId(), String(width), String(height));
    },
    async moveTo(x, y) {
      await x11('xdotool', 'windowmove', '--sync', await host.windowId(), String(x), String(y));
    },
    // An X property of the window as xprop prints it.
    windowProperty: async (name) => x11('xprop', '-id', await host.windowId(), name),
    // A number xwininfo prints for the window, by its label.
    async windowInfo(label) {
      const info = await x11('xwininfo', '-id', await host.windowId());
      return Number(info.match(new RegExp(`${label}:\\s+(-?\\d+)`))[1]);
    },
    async geometry() {
      return { width: await host.windowInfo('Width'), height: await host.windowInfo('Height') };
    },
    // Where the window's content sits on the screen.
    async position() {
      return { x: await host.windowInfo('Absolute upper-left X'), y: await host.windowInfo('Absolute upper-left Y') };
    },
    async windowState() {
      const atoms = (await x11('xprop', '-id', await host.windowId(), '_NET_WM_STATE')).split('=')[1] ?? '';
      return atoms.split(',').map((atom) => atom.trim().replace('_NET_WM_STATE_', '')).filter(Boolean);
    },

    // Closes the window through the window manager (Alt+F4) and returns the exit status.
    async close({ timeoutMs = 15000 } = {}) {
      await x11('xdotool', 'windowactivate', '--sync', await host.windowId());
      await x11('xdotool', 'key', '--clearmodifiers', 'alt+F4');
      const timer = setTimeout(() => child.kill('SIGKILL'), timeoutMs);
      const { code, signal } = await child.exited;
      clearTimeout(timer);
      await stopChild(driver);
      return signal ? signal : code;
    },
    async kill() {
      await stopChild(child);
      await stopChild(driver);
    },
  };

  if (waitForDocument) {
    await host.waitFor(`return document.readyState === "complete" && ${moduleReady}`, { timeoutMs: 60000 });
  }
  return host;
}
