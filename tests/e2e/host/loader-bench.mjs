// Prints the UTXO loader's overhead in the real host window (WebKitGTK, see tests/bench/loader-sequence.mjs
// for the figure). The window runs the automation build with WebDriver attached; every request also asks the
// host's token store for a token, as it does for a user.
import { startStack } from '../sample-api.mjs';
import {
  latencyMs, printFigures, requestRounds, timeLoadInDocument, timeLoads, timePlainFetches, timePlainFetchesInDocument,
  utxo,
} from '../../bench/loader-sequence.mjs';
import { startDesktop } from './harness.mjs';

// WebDriver's asynchronous script: calls `fn` with the arguments and answers with what its promise gives.
const callAsync = (fn) => `const done = arguments[arguments.length - 1];
  (${fn})(...[...arguments].slice(0, -1)).then(done);`;

const stack = await startStack({ latencyMs });
const desktop = await startDesktop();
try {
  const host = await desktop.launchHost();
  await host.useApi(stack.apiBase);
  await host.type('.viewer-search input', utxo);

  const rounds = await requestRounds(stack.apiBase, { pipelined: true });
  const sequential = await requestRounds(stack.apiBase, { pipelined: false });
  const { times, preflights } = await timeLoads(stack, () => host.evalAsync(callAsync(timeLoadInDocument)));
  const fetchRounds = (list) => timePlainFetches(() => host.evalAsync(callAsync(timePlainFetchesInDocument), list));
  const plain = await fetchRounds(rounds);
  const plainSequential = await fetchRounds(sequential);
  printFigures('host window, WebKitGTK', { rounds, sequential, times, preflights, plain, plainSequential });
} finally {
  await desktop.stop();
  await stack.stop();
}
