// Prints the UTXO loader's overhead in headless Chromium (see loader-sequence.mjs for the figure); the
// host window's figure comes from tests/e2e/host/loader-bench.mjs.
import { openViewer } from '../e2e/browser/harness.mjs';
import { startStack } from '../e2e/sample-api.mjs';
import {
  latencyMs, printFigures, requestRounds, timeLoadInDocument, timeLoads, timePlainFetches, timePlainFetchesInDocument,
  utxo,
} from './loader-sequence.mjs';

async function timeOneLoad(page) {
  await page.fill('.viewer-search input', utxo);
  return page.evaluate(timeLoadInDocument);
}

const stack = await startStack({ latencyMs });
const viewer = await openViewer(stack, {
  storage: {
    'velkor:viewer-api-provider': 'custom',
    'velkor:viewer-api-base-url': stack.apiBase,
    'velkor:runtime-enabled': '1',
  },
});
try {
  const rounds = await requestRounds(stack.apiBase, { pipelined: true });
  const sequential = await requestRounds(stack.apiBase, { pipelined: false });
  const { times, preflights } = await timeLoads(stack, () => timeOneLoad(viewer.page));
  const plain = await timePlainFetches(() => viewer.page.evaluate(timePlainFetchesInDocument, rounds));
  const plainSequential = await timePlainFetches(() => viewer.page.evaluate(timePlainFetchesInDocument, sequential));
  printFigures('Chromium', { rounds, sequential, times, preflights, plain, plainSequential });
} finally {
  await viewer.close();
  await stack.stop();
}
