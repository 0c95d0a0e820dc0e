// A fixtures folder for the sample API: its own fixtures plus one output that holds a suitcase with any number
// of children, for figures that need more children than the built-in fixtures have.
import { createHash } from 'node:crypto';
import { cp, mkdir, mkdtemp, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fixturesDir } from '../e2e/paths.mjs';

// The suitcase root at offset 0, then for each child n a plain partner at offset 2n - 1 and the child's case at
// 2n, which shows the partner before it. Returns the folder (the caller removes it) and the output to submit.
export async function suitcaseFixtures(children) {
  const txid = createHash('sha256').update(`velkor-suitcase-${children}`).digest('hex');
  const utxo = `${txid}:0`;
  const inscription = (n) => `${txid}i${n}`;
  const dir = await mkdtemp(path.join(tmpdir(), 'velkor-suitcase-'));
  await cp(fixturesDir, dir, { recursive: true });
  const root = inscription(0);
  const write = (folder, name, record) =>
    mkdir(path.join(dir, folder), { recursive: true }).then(() =>
      writeFile(path.join(dir, folder, `${name}.json`), JSON.stringify(record)));
  const entries = [{ id: root, offset: 0 }];
  await write('inscriptions', root, {
    spec: {
      source: { specId: root },
      spec: {
        runtime: { component: 'suitcase' },
        groups: { level: 'SUITCASE', group: 1, side: '+', childrenLevel: 'CASE' },
      },
    },
  });
  for (let n = 1; n <= children; n++) {
    const partner = inscription(2 * n - 1);
    const child = inscription(2 * n);
    entries.push({ id: partner, offset: 2 * n - 1 }, { id: child, offset: 2 * n });
    await write('inscriptions', partner, {});
    await write('inscriptions', child, {
      spec: {
        source: { specId: child },
        spec: {
          serial: `CASE-${String(n).padStart(3, '0')}`,
          groups: { level: 'CASE', group: n, side: '+' },
          displayedContent: { direction: '-', offset: 0 },
        },
      },
    });
  }
  await write('outputs', `${txid}_0`, { output: { transaction: txid, inscriptions: entries.map((e) => e.id) }, offsets: { entries } });
  await write('resolve', 'suitcase-figures', {
    [utxo]: { body: { ok: true, kind: 'utxo', utxo, contentIds: entries.map((e) => e.id), contents: entries } },
  });
  return { dir, utxo };
}

