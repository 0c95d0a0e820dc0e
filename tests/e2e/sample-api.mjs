// The sample API as the suites and benchmarks start it: on free ports, serving the built document (or
// `staticDir`) on a second origin, with what it received readable in order.
//
//   const stack = await startStack({ latencyMs: 0 });
//   stack.apiBase; stack.docOrigin;
//   await stack.requests(); await stack.clearRequests();
//   await stack.stop();
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createInterface } from 'node:readline';

import { distDir, sampleApiBinary } from './paths.mjs';

export async function startStack({ latencyMs = 0, staticDir = distDir, extraArgs = [] } = {}) {
  const args = ['--request-log', '--port', '0', '--static', staticDir, '--static-port', '0', '--latency-ms', String(latencyMs), ...extraArgs];
  const server = spawn(sampleApiBinary, args, { stdio: ['ignore', 'pipe', 'inherit'] });
  const lines = createInterface({ input: server.stdout });
  let apiBase;
  let docOrigin;
  for await (const line of lines) {
    const [word, address] = line.trim().split(' ');
    if (word === 'listening') apiBase = `http://${address}`;
    if (word === 'static') docOrigin = `http://${address}`;
    if (apiBase && docOrigin) break;
  }
  if (!apiBase || !docOrigin) throw new Error('the sample API did not start');
  return {
    apiBase,
    docOrigin,
    async requests() {
      return (await fetch(`${apiBase}/__requests`)).json();
    },
    async clearRequests() {
      await fetch(`${apiBase}/__requests/clear`, { method: 'POST' });
    },
    async stop() {
      server.kill('SIGTERM');
      await once(server, 'exit');
    },
  };
}
