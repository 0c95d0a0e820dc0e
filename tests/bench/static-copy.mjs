// The floor that first paint is measured against: the built page with its scripts removed (the module script
// and the module's preload), so that it shows the same first view with the same style sheet and never runs.
import { cp, readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';

// The static copy of the page markup `page`.
export function staticCopyOf(page) {
  const copy = page
    .replace(/<script\b[^>]*>[\s\S]*?<\/script>\s*/gi, '')
    .replace(/<link\b[^>]*\brel="preload"[^>]*>\s*/gi, '');
  if (copy === page || /<script\b/i.test(copy)) throw new Error('the built page has no module script to remove');
  return copy;
}

// Copies `distDir` into `targetDir` with index.html replaced by its static copy.
export async function writeStaticCopy(distDir, targetDir) {
  await cp(distDir, targetDir, { recursive: true });
  const page = await readFile(path.join(distDir, 'index.html'), 'utf8');
  await writeFile(path.join(targetDir, 'index.html'), staticCopyOf(page));
}
