// Requests through fetch: glue of fetch_transport.web.cpp, linked in with --pre-js.
// Every call that may throw is caught here, so nothing throws into the module.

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
