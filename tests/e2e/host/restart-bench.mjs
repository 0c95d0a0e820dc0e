// Figures of the host's recovery from failing content, in the shipped host reporting its paints (the
// first-paint build) under the harness's headless desktop, against the sample API: from the frozen frame's
// request to the not-responding bar, from Stop it to the restarted shell painted, and from killing the web
// process to the restarted shell painted; beside the shell's first paint at a cold start in the same run.
// Prints figures; asserts nothing.
import { execFile, spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { promisify } from 'node:util';

import { startStack } from '../sample-api.mjs';
import { frozen } from './failing-content.mjs';
import { hostBinary } from '../paths.mjs';
import { delay, startDesktop, until } from './harness.mjs';
import { namedDescendants } from './process-memory.mjs';

const runs = Number(process.env.VELKOR_BENCH_RUNS || 3);
const binary = hostBinary('first-paint');
const run = promisify(execFile);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const stack = await startStack();
const desktop = await startDesktop();
let child;
try {
  const begin = performance.now();
  child = spawn(binary, ['--api-base-url', stack.apiBase], { env: desktop.env, stdio: ['ignore', 'pipe', 'ignore'] });
  // Every line the host says, with when it said it.
  const said = [];
  (async () => {
    for await (const line of createInterface({ input: child.stdout })) said.push({ line, at: performance.now() });
  })();
  const next = (line, after) => until(async () => said.find((entry) => entry.line === line && entry.at > after)?.at,
    { timeoutMs: 60000, intervalMs: 5, what: line });
  const coldStart = (await next('first-paint', begin)) - begin;
  const window = (await run('xdotool', ['search', '--sync', '--onlyvisible', '--pid', String(child.pid)],
    { env: desktop.env })).stdout.trim().split('\n')[0];

  const figures = { bar: [], stop: [], kill: [] };
  for (let i = 0; i < runs; ++i) {
    await stack.clearRequests();
    // A later start hands its input to the open window.
    await run(binary, [frozen], { env: desktop.env });
    const requested = await until(async () => ((await stack.requests())
      .some((request) => request.target.startsWith(`/api/inscription/${frozen}?viewer=1`)) ? performance.now() : 0),
    { intervalMs: 5, what: 'the frozen frame' });
    figures.bar.push((await next('warning-shown', requested)) - requested);

    await run('xdotool', ['windowactivate', '--sync', window], { env: desktop.env });
    const stopped = performance.now();
    await run('xdotool', ['key', '--clearmodifiers', 'alt+s'], { env: desktop.env });
    figures.stop.push((await next('first-paint', stopped)) - stopped);

    await delay(1000);
    const killed = performance.now();
    for (const { pid, name } of await namedDescendants(child.pid)) {
      if (name.startsWith('WebKitWebProc')) process.kill(pid, 'SIGKILL');
    }
    figures.kill.push((await next('first-paint', killed)) - killed);
  }
  const ms = (values) => `${median(values).toFixed(0)} ms`;
  console.log(`recovery from failing content (median of ${runs}), beside the shell's first paint at a cold start ` +
    `in the same run, ${coldStart.toFixed(0)} ms:`);
  console.log(`  frozen frame requested to the not-responding bar: ${ms(figures.bar)} ` +
    '(the frame stops answering 200 ms after it loads; the bar waits for 3 s of silence)');
  console.log(`  Stop it to the restarted shell painted: ${ms(figures.stop)}`);
  console.log(`  web process killed to the restarted shell painted: ${ms(figures.kill)}`);
} finally {
  child?.kill('SIGTERM');
  await desktop.stop();
  await stack.stop();
}
