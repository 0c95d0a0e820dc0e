// The module's start and its passes: glue of main.web.cpp, linked in with --pre-js.

Module['locateFile'] = (path) => '/assets/' + path;

// The page already shows its first view, drawn at build time. Compiling and starting the module waits until
// that view has been painted (at once in a hidden page, which paints nothing), so that the work does not hold
// up the first frame; the module then adopts the view. The first frame's callbacks run before its painting,
// which may go on in other threads, so the wait is for the frame after it. `wasmBinaryFile` is the module's
// address as the loader located it.
Module['instantiateWasm'] = (imports, receive) => {
  const instantiate = () => {
    const request = () => fetch(wasmBinaryFile, { credentials: 'same-origin' });
    WebAssembly.instantiateStreaming(request(), imports)
      .catch(() => request().then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.instantiate(bytes, imports)))
      .then((result) => receive(result.instance, result.module));
  };
  if (document.hidden) instantiate();
  else requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(instantiate)));
  return {};
};

Module['velkorQueuePass'] = () => queueMicrotask(() => Module['velkorPass']());

// The page shows its first view before the module takes it over, and no form of the document is ever meant to
// navigate: a submit pressed that early must not reload the page.
document.addEventListener('submit', (event) => event.preventDefault(), true);
