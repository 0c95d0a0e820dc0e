// Glue between the document's WebAssembly and the browser APIs it uses.
// Every call that may throw is caught here, so nothing throws into the module.
Module['locateFile'] = (path) => '/assets/' + path;

Module['velkorListener'] = (id, type) => (event) => Module['velkorDispatch'](id, type, event);

Module['velkorQueuePass'] = () => queueMicrotask(() => Module['velkorPass']());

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
