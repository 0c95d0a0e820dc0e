// Hooks that give a suite's tests one set of running parts. `start(keep)` runs before the tests and passes each
// part it starts through `keep(part, stop)` (stop(part) defaults to part.stop()); after the tests, the parts are
// stopped, the last started first, every one even when an earlier stop failed. `started` receives start's result
// and may finish the setup: top-level before hooks of one file run side by side, so a second one could not.
import { after, before } from 'node:test';

export function forSuite(start, started) {
  const stops = [];
  const keep = (part, stop = (kept) => kept.stop()) => {
    stops.push(() => stop(part));
    return part;
  };
  before(async () => {
    await started(await start(keep));
  });
  after(async () => {
    const failures = [];
    for (const stop of stops.splice(0).reverse()) await stop().catch((error) => failures.push(error));
    if (failures.length) throw failures[0];
  });
}
