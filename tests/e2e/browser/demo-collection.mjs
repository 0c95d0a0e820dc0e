// The demo collection of the sample API (tools/viewer-api/fixtures/files/demo): its batches, the
// inputs the README suggests, and where the documentation's screenshots are written.
import path from 'node:path';
import { artifactsDir } from '../paths.mjs';

export const batches = {
  libraries: { txid: '5a89b7884c4ec7492734a823cb50369e871ec5916c0baf2ef163d49392970bc1', count: 4 },
  album: { txid: '9c62f80921c15696b2353893d773e05900265cef47e49c33dc8cc9d6a9dacc8e', count: 9 },
  suitcase: { txid: 'c74efb94feee794ba062796bfa4cfa9091112f53413a1ad8b9164c646a5baa81', count: 7 },
  graded: { txid: '2649cfaf26a75c10016d84205e85d8d4809a0b00d3940fc5a027f3d8aca18979', count: 3 },
  words: { txid: '3d0fbef98dc71593ae01fbe564f32fa2a94adfbaf61f8b1631f1e7158da3a762', count: 4 },
  pictures: { txid: '44dad572f2eb9b2dc11faa5ce5048b1ec44bef64fb3a24c287182c995cc80a72', count: 5 },
  triptych: { txid: '2e0755e51752d5beace97e04f926c9c7b8978426385c2842d4d8e37badc04198', count: 1 },
  art: { txid: 'f107ea5a5414ed13ba4dd32c266f9f77490f64155b6b07094a6a0764292e4e18', count: 7 },
};

export const idOf = (batch, index) => `${batches[batch].txid}i${index}`;
export const outputOf = (batch) => `${batches[batch].txid}:0`;
export const allIds = () =>
  Object.keys(batches).flatMap((batch) => Array.from({ length: batches[batch].count }, (_, i) => idOf(batch, i)));

// VELKOR_SCREENSHOTS_DIR=docs/screenshots (scripts/refresh-screenshots) writes the committed ones.
export const screenshotsDir = process.env.VELKOR_SCREENSHOTS_DIR || path.join(artifactsDir, 'screenshots');
