// The wallet bridge's browser half: glue of wallet_bridge.web.cpp, linked in with --pre-js. The module decides
// what to answer; here the message is read, the provider is called and replies are posted, and every throw is
// caught.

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
