// Resident memory of a process tree from /proc: the host and the WebKit processes it starts.
import { readdir, readFile } from 'node:fs/promises';

export async function rssKiB(pid) {
  const status = await readFile(`/proc/${pid}/status`, 'utf8').catch(() => '');
  return Number(status.match(/VmRSS:\s+(\d+)/)?.[1] ?? 0);
}

export async function descendants(root) {
  const parents = new Map();
  for (const entry of await readdir('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const stat = await readFile(`/proc/${entry}/stat`, 'utf8').catch(() => null);
    if (stat) parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
  }
  const found = [root];
  for (let i = 0; i < found.length; ++i) {
    for (const [pid, parent] of parents) if (parent === found[i]) found.push(pid);
  }
  return found;
}

// The tree's processes with their names, cut to 15 characters by the kernel ("WebKitWebProces"): [{ pid, name }].
export async function namedDescendants(root) {
  const named = [];
  for (const pid of await descendants(root)) {
    const name = (await readFile(`/proc/${pid}/comm`, 'utf8').catch(() => '')).trim();
    if (name) named.push({ pid, name });
  }
  return named;
}

// The tree's resident memory in MiB by process name (e.g. { 'velkor-utxo-vie': 80.1, WebKitWebProces: 160.2 }),
// processes of one name summed.
export async function rssByName(root) {
  const byName = {};
  for (const { pid, name } of await namedDescendants(root)) {
    byName[name] = (byName[name] ?? 0) + (await rssKiB(pid)) / 1024;
  }
  return byName;
}
