// A server started as a child process that announces itself on standard output, one "word value" line per fact
// ("listening 127.0.0.1:PORT"), before it answers.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createInterface } from 'node:readline';

// Starts `binary` and waits for a line for every word of `words`; resolves with the values by word and stop().
export async function startAnnouncing(binary, args, words) {
  const child = spawn(binary, args, { stdio: ['ignore', 'pipe', 'inherit'] });
  const told = {};
  for await (const line of createInterface({ input: child.stdout })) {
    const [word, value] = line.trim().split(' ');
    if (words.includes(word)) told[word] = value;
    if (words.every((wanted) => wanted in told)) break;
  }
  if (!words.every((wanted) => wanted in told)) throw new Error(`${binary} did not start`);
  return {
    told,
    async stop() {
      child.kill('SIGTERM');
      await once(child, 'exit');
    },
  };
}
