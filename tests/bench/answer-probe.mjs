// A probe in the document for the load benchmarks: it times how the document handles each API answer (from
// the answer's text handed to the document's script to the end of the redraw it causes) and notes when the
// first inscription frame of a new UTXO view is in the document, and when all of them are, all on the page's
// clock. The document reads
// every answer with Response.text(), so the probe sits there.
//
//   openViewer(stack, { initScript: installAnswerProbe });
//   await page.evaluate(() => window.velkorProbe.reset());  // before each load
//   ... a load ...
//   const { answers, firstFrame, allFrames } = await page.evaluate(() => window.velkorProbe);  // [{ url, start, end }], ms
//   window.velkorProbe.frameRequests()  // when each inscription frame's request started, ms

export function installAnswerProbe() {
  if (window.top !== window) return;
  const probe = { answers: [], firstFrame: null, allFrames: null };
  window.velkorProbe = probe;
  const text = Response.prototype.text;
  Response.prototype.text = function probedText() {
    const reading = text.call(this);
    const url = this.url;
    return {
      then: (handle, fail) => reading.then((body) => {
        const start = performance.now();
        const result = handle(body);
        // The redraw runs in the microtask the answer queued, which is ahead of this one.
        queueMicrotask(() => probe.answers.push({ url, start, end: performance.now() }));
        return result;
      }, fail),
    };
  };
  // Frames enter one per task after their cells: the view is whole when every cell holds its frame.
  const whole = (view) => !view.querySelector('.velkor-grid-cell:not(:has(iframe))');
  // Called back at the end of the microtask that put the first frame of a new UTXO view into the document, and
  // of the one that put its last.
  probe.reset = () => {
    probe.answers = [];
    probe.firstFrame = null;
    probe.allFrames = null;
    // Frame loads show in the page's resource timing, with the moment each frame's request started.
    performance.clearResourceTimings();
    performance.setResourceTimingBufferSize(1000);
    const shown = document.querySelector('.velkor-utxo');
    new MutationObserver((records, observer) => {
      const view = document.querySelector('.velkor-utxo');
      if (!view || view === shown || !view.querySelector('iframe')) return;
      probe.firstFrame ??= performance.now();
      if (!whole(view)) return;
      probe.allFrames = performance.now();
      observer.disconnect();
    }).observe(document.body, { childList: true, subtree: true });
  };
  probe.frameRequests = () => performance.getEntriesByType('resource')
    .filter((entry) => entry.initiatorType === 'iframe').map((entry) => entry.startTime);
}

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
