// The viewer API server on its fixtures, as the suites and benchmarks start it: on free ports, serving the built
// document (or `staticDir`) on a second origin, with what it received readable in order.
//
//   const stack = await startStack({ latencyMs: 0 });
//   stack.apiBase; stack.docOrigin;
//   await stack.requests(); await stack.clearRequests();
//   await stack.stop();
import { startAnnouncing } from './announcing-process.mjs';
import { distDir, sampleApiBinary } from './paths.mjs';

export async function startStack({ latencyMs = 0, staticDir = distDir, extraArgs = [] } = {}) {
  const args = ['--request-log', '--port', '0', '--static', staticDir, '--static-port', '0', '--latency-ms', String(latencyMs), ...extraArgs];
  const server = await startAnnouncing(sampleApiBinary, args, ['listening', 'static']);
  const apiBase = `http://${server.told.listening}`;
  const docOrigin = `http://${server.told.static}`;
  return {
    apiBase,
    docOrigin,
    async requests() {
      return (await fetch(`${apiBase}/__requests`)).json();
    },
    async clearRequests() {
      await fetch(`${apiBase}/__requests/clear`, { method: 'POST' });
    },
    stop: () => server.stop(),
  };
}
