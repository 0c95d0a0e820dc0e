// Glue between the document's WebAssembly and the browser APIs it uses.
// Every call that may throw is caught here, so nothing throws into the module.
Module['locateFile'] = (path) => '/assets/' + path;

// The page already shows its first view, drawn at build time. Compiling and starting the module waits until
// that view has been painted (at once in a hidden page, which paints nothing), so that the work does not hold
// up the first frame; the module then adopts the view. `wasmBinaryFile` is the module's address as the loader
// located it.
Module['instantiateWasm'] = (imports, receive) => {
  const instantiate = () => {
    const request = () => fetch(wasmBinaryFile, { credentials: 'same-origin' });
    WebAssembly.instantiateStreaming(request(), imports)
      .catch(() => request().then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.instantiate(bytes, imports)))
      .then((result) => receive(result.instance, result.module));
  };
  if (document.hidden) instantiate();
  else requestAnimationFrame(() => setTimeout(instantiate));
  return {};
};

// The node is found from the element the listener sits on when it runs, never
// from an id captured earlier: a redraw between the listeners of one event may
// release that node and hand its id to another.
Module['velkorListeners'] = new Map();
Module['velkorListener'] = (type) => {
  let listener = Module['velkorListeners'].get(type);
  if (!listener) {
    listener = (event) => {
      const id = event.currentTarget.__velkorId;
      if (typeof id === 'number') Module['velkorDispatch'](id, type, event);
    };
    Module['velkorListeners'].set(type, listener);
  }
  return listener;
};

Module['velkorQueuePass'] = () => queueMicrotask(() => Module['velkorPass']());

// The page shows its first view before the module takes it over, and no form of the document is ever meant to
// navigate: a submit pressed that early must not reload the page.
document.addEventListener('submit', (event) => event.preventDefault(), true);

Module['velkorFetch'] = (id, url, headers, noStore) => {
  const init = { method: 'GET', headers: headers, credentials: 'omit' };
  if (noStore) init.cache = 'no-store';
  const failed = (error) => Module['velkorFetchFailed'](id, error && error.message ? String(error.message) : '');
  try {
    fetch(url, init).then((response) => response.text().then((body) => {
      const pairs = [];
      response.headers.forEach((value, name) => pairs.push(name, value));
      Module['velkorFetchDone'](id, response.status, pairs, body);
    })).catch(failed);
  } catch (error) {
    Promise.resolve().then(() => failed(error));
  }
};

Module['velkorStorage'] = (operation, key, value) => {
  try {
    if (operation === 'get') return window.localStorage.getItem(key);
    if (operation === 'set') window.localStorage.setItem(key, value);
    if (operation === 'remove') window.localStorage.removeItem(key);
  } catch (error) {
    // Storage may be unavailable (a private or opaque context): behave as empty.
  }
  return null;
};

Module['velkorReplaceAddress'] = (url) => {
  try {
    window.history.replaceState(window.history.state, '', url);
  } catch (error) {
    // An address the history refuses leaves the current one.
  }
};

Module['velkorOpen'] = (url, features) => {
  try {
    window.open(url, '_blank', features);
  } catch (error) {
    // A refused popup is not the document's failure.
  }
};

// Calls a method that may throw (pointer capture of a pointer that is gone).
Module['velkorTry'] = (object, method, argument) => {
  try {
    object[method](argument);
  } catch (error) {
    // Nothing to do: the action no longer applies.
  }
};

Module['velkorListenHost'] = () => {
  document.addEventListener('velkor:host-response', (event) => {
    if (typeof event.detail === 'string') Module['velkorHostAnswer'](event.detail);
  });
};

// Later starts of the program, pushed by the host.
Module['velkorListenLaunches'] = () => {
  document.addEventListener('velkor:host-launch', (event) => {
    if (typeof event.detail === 'string') Module['velkorHostLaunch'](event.detail);
  });
};

// Wallet bridge: the module decides what to answer; here the message is read,
// the provider is called and replies are posted, and every throw is caught.
Module['velkorWalletListeners'] = new Map();

// The frame element in the document at this moment whose content window is
// `source`, else null.
Module['velkorWalletFrame'] = (source) => {
  if (!source) return null;
  for (const frame of document.querySelectorAll('iframe, frame')) {
    if (frame.contentWindow === source) return frame;
  }
  return null;
};

// Whether `frame` is still in the document, showing `source` at `address`:
// frames are reused for the next inscription, whose content must not get the
// reply to a request of the one before.
Module['velkorWalletStillShows'] = (frame, source, address) =>
  frame.isConnected && frame.contentWindow === source && frame.getAttribute('src') === address;

Module['velkorWalletListen'] = (id) => {
  const listener = (event) => {
    let fields = null;
    try {
      const source = event.source;
      const data = event.data;
      const frame = Module['velkorWalletFrame'](source);
      if (frame && typeof data === 'object' && data !== null) {
        fields = {
          source: source, frame: frame, address: frame.getAttribute('src'),
          type: data.type, requestId: data.requestId, psbt: data.psbt, signInputs: data.signInputs,
        };
      }
    } catch (error) {
      return;  // data that cannot be read is no request
    }
    if (fields) Module['velkorWalletMessage'](fields);
  };
  Module['velkorWalletListeners'].set(id, listener);
  window.addEventListener('message', listener);
};

Module['velkorWalletUnlisten'] = (id) => {
  window.removeEventListener('message', Module['velkorWalletListeners'].get(id));
  Module['velkorWalletListeners'].delete(id);
};

// Looked up anew for every request; a provider without `request` is none.
Module['velkorWalletProvider'] = () => {
  try {
    const xverse = (providers) => providers && providers.BitcoinProvider;
    const provider = window.BitcoinProvider || xverse(window.XverseProviders);
    return provider && typeof provider.request === 'function' ? provider : null;
  } catch (error) {
    return null;
  }
};

Module['velkorWalletDescription'] = (error) => {
  try {
    return error && error.message ? String(error.message) : '';
  } catch (failure) {
    return '';
  }
};

// The provider may throw, return a plain value or a promise; all settle once, later.
Module['velkorWalletCall'] = (id, provider, method, params) => {
  new Promise((resolve) => resolve(provider.request(method, params))).then(
    (result) => Module['velkorWalletSettled'](id, true, result),
    (error) => Module['velkorWalletSettled'](id, false, Module['velkorWalletDescription'](error)));
};

Module['velkorWalletPost'] = (source, message) => {
  try {
    source.postMessage(message, '*');
    return null;
  } catch (error) {
    return Module['velkorWalletDescription'](error);
  }
};
