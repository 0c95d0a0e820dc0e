// The stand-in ord server as the suites and benchmarks start it, on a free port, with the requests it received
// readable in order.
//
//   const ord = await startOrdStandIn({ latencyMs: 20, generated: 100 });
//   ord.url; ord.generatedOutput; await ord.requests(); await ord.stop();
import { startAnnouncing } from './announcing-process.mjs';
import { ordStandInBinary } from './paths.mjs';

export async function startOrdStandIn({ latencyMs = 0, generated = 0 } = {}) {
  const args = ['--port', '0', '--latency-ms', String(latencyMs), ...(generated ? ['--generated', String(generated)] : [])];
  const server = await startAnnouncing(ordStandInBinary, args, generated ? ['listening', 'generated'] : ['listening']);
  const url = `http://${server.told.listening}`;
  return {
    url,
    generatedOutput: server.told.generated,
    async requests() {
      return (await fetch(`${url}/__stand-in/requests`)).json();
    },
    stop: () => server.stop(),
  };
}
