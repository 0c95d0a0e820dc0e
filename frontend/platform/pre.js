// Glue between the document's WebAssembly and the browser APIs it uses.
// Every call that may throw is caught here, so nothing throws into the module.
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

// Keys the document's elements left alone, and the mouse's back and forward buttons.
Module['velkorListenKeys'] = () => {
  const inTextField = (target) => {
    if (!target || !target.tagName) return false;
    if (target.isContentEditable) return true;
    const tag = target.tagName.toLowerCase();
    if (tag === 'textarea' || tag === 'select') return true;
    return tag === 'input' && !['button', 'checkbox', 'radio', 'submit', 'reset', 'range', 'color', 'file']
      .includes(String(target.type).toLowerCase());
  };
  document.addEventListener('keydown', (event) => {
    if (event.defaultPrevented || event.isComposing) return;
    const press = {
      key: event.key, ctrlKey: event.ctrlKey, altKey: event.altKey, shiftKey: event.shiftKey, metaKey: event.metaKey,
      inTextField: inTextField(event.target),
    };
    if (Module['velkorKeyPressed'](press)) event.preventDefault();
  });
  // Buttons 3 and 4 are back and forward; the browser's own history step waits for the release.
  window.addEventListener('mouseup', (event) => {
    if (event.button !== 3 && event.button !== 4) return;
    event.preventDefault();
    Module['velkorNavigationButton'](event.button === 4);
  });
};

Module['velkorAfter'] = (id, milliseconds) => setTimeout(() => Module['velkorSettled'](id, true), milliseconds);

// The asynchronous clipboard where the page may use it, else the older copy command.
Module['velkorCopyText'] = (id, text) => {
  const settle = (copied) => Module['velkorSettled'](id, copied);
  const byCommand = () => {
    let copied = false;
    const field = document.createElement('textarea');
    try {
      field.value = text;
      field.setAttribute('readonly', '');
      field.style.setProperty('position', 'fixed');
      field.style.setProperty('opacity', '0');
      document.body.appendChild(field);
      field.select();
      copied = document.execCommand('copy');
    } catch (error) {
      copied = false;
    }
    field.remove();
    settle(copied);
  };
  try {
    navigator.clipboard.writeText(text).then(() => settle(true), byCommand);
  } catch (error) {
    Promise.resolve().then(byCommand);
  }
};

Module['velkorToggleFullscreen'] = () => {
  try {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  } catch (error) {
    // Full screen refused: the window stays as it is.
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
