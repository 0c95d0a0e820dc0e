// The stand-in ord server as the suites and benchmarks start it, on a free port, with the requests it received
// readable in order.
//
//   const ord = await startOrdStandIn({ latencyMs: 20, generated: 100 });
//   ord.url; ord.generatedOutput; await ord.requests(); await ord.stop();
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createInterface } from 'node:readline';

import { ordStandInBinary } from './paths.mjs';

export async function startOrdStandIn({ latencyMs = 0, generated = 0 } = {}) {
  const args = ['--port', '0', '--latency-ms', String(latencyMs), ...(generated ? ['--generated', String(generated)] : [])];
  const server = spawn(ordStandInBinary, args, { stdio: ['ignore', 'pipe', 'inherit'] });
  const lines = createInterface({ input: server.stdout });
  let url;
  let generatedOutput;
  for await (const line of lines) {
    const [word, value] = line.trim().split(' ');
    if (word === 'listening') url = `http://${value}`;
    if (word === 'generated') generatedOutput = value;
    if (url && (!generated || generatedOutput)) break;
  }
  if (!url) throw new Error('the stand-in ord did not start');
  return {
    url,
    generatedOutput,
    async requests() {
      return (await fetch(`${url}/__stand-in/requests`)).json();
    },
    async stop() {
      server.kill('SIGTERM');
      await once(server, 'exit');
    },
  };
}
