// The viewer API server on its fixtures, as the suites and benchmarks start it: on free ports, serving the built
// document (or `staticDir`) on a second origin, with what it received readable in order. With `http2`, the API is
// reached through an HTTP/2 front over TLS (http2-front.mjs), which then holds the latency.
//
//   const stack = await startStack({ latencyMs: 0 });   // { http2: true }: apiBase is the front's https origin
//   stack.apiBase; stack.docOrigin;
//   stack.spki; stack.front;                            // with http2 only
//   await stack.requests(); await stack.clearRequests();
//   await stack.stop();
import { startAnnouncing } from './announcing-process.mjs';
import { startHttp2Front } from './http2-front.mjs';
import { distDir, sampleApiBinary } from './paths.mjs';

export async function startStack({ latencyMs = 0, staticDir = distDir, extraArgs = [], http2 = false } = {}) {
  const serverLatency = http2 ? 0 : latencyMs;
  const args = ['--request-log', '--port', '0', '--static', staticDir, '--static-port', '0', '--latency-ms', String(serverLatency), ...extraArgs];
  const server = await startAnnouncing(sampleApiBinary, args, ['listening', 'static']);
  const serverBase = `http://${server.told.listening}`;
  const docOrigin = `http://${server.told.static}`;
  const front = http2 ? await startHttp2Front({ target: serverBase, latencyMs }) : null;
  return {
    apiBase: front ? front.origin : serverBase,
    docOrigin,
    ...(front ? { spki: front.spki, front } : {}),
    async requests() {
      return (await fetch(`${serverBase}/__requests`)).json();
    },
    async clearRequests() {
      front?.clearRequests();
      await fetch(`${serverBase}/__requests/clear`, { method: 'POST' });
    },
    async stop() {
      await front?.stop();
      await server.stop();
    },
  };
}
