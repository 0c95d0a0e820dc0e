import { openViewer, startStack } from '../e2e/browser/harness.mjs';
const stack = await startStack({});
const viewer = await openViewer(stack, { viewport: { width: 1200, height: 900 } });
const { page } = viewer;
const api = stack.apiBase;
const res = await page.evaluate(async (api) => {
  const ids = [];
  const r = await (await fetch(api + '/r/utxo/c55cd8080fd7342f492299f0fa648d6ffee7a3da58eb1f28917ae578f820b2e3:0')).text().catch(()=>'');
  async function trial(label, make) {
    const times = [];
    for (let k = 0; k < 5; k++) {
      const box = document.createElement('div');
      box.style.cssText = 'position:absolute;left:0;top:0;width:800px;height:800px';
      document.body.append(box);
      const t = performance.now();
      for (let i = 0; i < 16; i++) { const f = make(i, k); f.style.cssText='position:absolute;width:190px;height:190px;left:'+(i%4)*200+'px;top:'+Math.floor(i/4)*200+'px'; box.append(f); }
      times.push(performance.now() - t);
      await new Promise((r) => setTimeout(r, 300));
      box.remove();
      await new Promise((r) => setTimeout(r, 100));
    }
    times.sort((a,b)=>a-b);
    return label + ' ' + times.map(x=>x.toFixed(1)).join(' ');
  }
  const out = [];
  out.push(await trial('blank', () => document.createElement('iframe')));
  out.push(await trial('sandbox-nosrc', () => { const f = document.createElement('iframe'); f.sandbox='allow-scripts'; return f; }));
  out.push(await trial('src-cross', (i,k) => { const f = document.createElement('iframe'); f.sandbox='allow-scripts'; f.src = api + '/content/x' + i + 'k' + k; return f; }));
  out.push(await trial('src-same', (i,k) => { const f = document.createElement('iframe'); f.sandbox='allow-scripts'; f.src = location.origin + '/nothing' + i + 'k' + k; return f; }));
  out.push(await trial('src-cross-nosandbox', (i,k) => { const f = document.createElement('iframe'); f.src = api + '/content/y' + i + 'k' + k; return f; }));
  out.push(await trial('src-cross-lazy', (i,k) => { const f = document.createElement('iframe'); f.loading='lazy'; f.sandbox='allow-scripts'; f.src = api + '/content/z' + i + 'k' + k; return f; }));
  return out;
}, api);
console.log(res.join('\n'));
await viewer.close(); await stack.stop();
