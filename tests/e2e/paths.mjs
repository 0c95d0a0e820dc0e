// Where the end-to-end suites find the repository and its builds. VELKOR_NATIVE_BUILD (default build/native)
// holds the host, the viewer API server and the stand-in ord, VELKOR_DIST (default dist/) the built document.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const buildDir = process.env.VELKOR_NATIVE_BUILD || path.join(repo, 'build/native');
export const distDir = process.env.VELKOR_DIST || path.join(repo, 'dist');
export const artifactsDir = path.join(repo, 'build/e2e-artifacts');
export const probeDir = path.join(repo, 'build/wasm/tests/e2e/browser/runtime-probe/page');
export const fixturesDir = path.join(repo, 'tools/viewer-api/fixtures');
export const sampleApiBinary = path.join(buildDir, 'tools/viewer-api/velkor-viewer-api');
export const ordStandInBinary = path.join(buildDir, 'tests/ord-stand-in/velkor-ord-stand-in');
// A build of the host: '' the product, otherwise one of its test builds ('automation', 'first-paint', …).
export const hostBinary = (flavor = 'automation') =>
  path.join(buildDir, 'src', flavor ? `velkor-utxo-viewer-${flavor}` : 'velkor-utxo-viewer');
