// Host figures beside a bare WebKitGTK window of ours showing the static copy of the built page (scripts
// removed, same style sheet) from the same custom scheme, both under the harness's headless desktop: cold start
// (process start to first paint, median of N) and idle memory (summed RSS of the process and its web
// processes). Prints figures; asserts nothing.
import { spawn } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createInterface } from 'node:readline';

import { writeStaticCopy } from '../../bench/static-copy.mjs';
import { buildDir, distDir, hostBinary } from '../paths.mjs';
import { delay, startDesktop } from './harness.mjs';
import { descendants, rssKiB } from './process-memory.mjs';

const runs = Number(process.env.VELKOR_BENCH_RUNS || 10);
const idleMs = 3000;
const staticCopy = await mkdtemp(path.join(tmpdir(), 'velkor-static-copy-'));
await writeStaticCopy(distDir, staticCopy);
const subjects = {
  host: [hostBinary('first-paint')],
  bare: [path.join(buildDir, 'src/velkor-bench-bare-window'), staticCopy],
};

const milestones = ['load-started', 'load-committed', 'load-finished', 'document-drawn', 'first-paint'];

// Starts `binary` with `args`; resolves with the milliseconds from the start to each milestone it reports, and
// the child.
async function start([binary, ...args], env) {
  const begin = performance.now();
  const child = spawn(binary, args, { env, stdio: ['ignore', 'pipe', 'ignore'] });
  const ms = {};
  for await (const line of createInterface({ input: child.stdout })) {
    if (milestones.includes(line)) ms[line] = performance.now() - begin;
    if (line === 'first-paint') return { ms, child };
  }
  throw new Error(`${binary} ended before its first paint`);
}

async function stop(child) {
  const exited = new Promise((resolve) => child.on('exit', resolve));
  child.kill('SIGTERM');
  await exited;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const desktop = await startDesktop();
try {
  const times = { host: [], bare: [] };
  const memory = { host: [], bare: [] };
  // Alternate the two so that drift of the machine weighs on both alike.
  for (let run = 0; run < runs; ++run) {
    for (const [name, command] of Object.entries(subjects)) {
      const { ms, child } = await start(command, desktop.env);
      times[name].push(ms);
      if (run < 3) {
        await delay(idleMs);
        let total = 0;
        for (const pid of await descendants(child.pid)) total += await rssKiB(pid);
        memory[name].push(total / 1024);
      }
      await stop(child);
    }
  }
  const at = (name, milestone) => median(times[name].map((ms) => ms[milestone]));
  const cold = { host: at('host', 'first-paint'), bare: at('bare', 'first-paint') };
  const idle = { host: median(memory.host), bare: median(memory.bare) };
  console.log(`cold start, process start to first paint (median of ${runs}), the bare window showing the static copy:`);
  console.log(`  host ${cold.host.toFixed(0)} ms, bare window ${cold.bare.toFixed(0)} ms, ratio ` +
    `${(cold.host / cold.bare).toFixed(3)}x (target <= 1.05x)`);
  for (const milestone of milestones.slice(0, -1)) {
    console.log(`  ${milestone}: host ${at('host', milestone).toFixed(0)} ms, bare window ${at('bare', milestone).toFixed(0)} ms`);
  }
  console.log(`idle memory, host and web processes, summed RSS (median of ${memory.host.length}):`);
  console.log(`  host ${idle.host.toFixed(1)} MiB, bare window ${idle.bare.toFixed(1)} MiB, ratio ` +
    `${(idle.host / idle.bare).toFixed(2)}x (target <= 1.2x)`);
} finally {
  await desktop.stop();
  await rm(staticCopy, { recursive: true, force: true });
}
