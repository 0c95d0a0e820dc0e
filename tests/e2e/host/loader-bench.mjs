// Prints the UTXO loader's overhead in the real host window (WebKitGTK, see tests/bench/loader-sequence.mjs
// for the figure). The window runs the automation build with WebDriver attached; every request also asks the
// host's token store for a token, as it does for a user.
import { startStack } from '../browser/harness.mjs';
import {
  latencyMs, printFigures, requestSteps, timeLoadInDocument, timeLoads, timePlainFetches, timePlainFetchesInDocument,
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

  const steps = await requestSteps(stack.apiBase);
  const { times, preflights } = await timeLoads(stack, () => host.evalAsync(callAsync(timeLoadInDocument)));
  const plain = await timePlainFetches(() => host.evalAsync(callAsync(timePlainFetchesInDocument), steps));
  printFigures('host window, WebKitGTK', { steps, times, preflights, plain });
} finally {
  await desktop.stop();
  await stack.stop();
}
