// Requests through fetch: glue of fetch_transport.web.cpp, linked in with --pre-js.
// Every call that may throw is caught here, so nothing throws into the module.

// The protocol of the latest answer per origin, for answers whose timing entry the page's full
// timing buffer no longer keeps.
const velkorProtocols = new Map();
try {
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      if (entry.nextHopProtocol) velkorProtocols.set(new URL(entry.name).origin, entry.nextHopProtocol);
    }
  }).observe({ type: 'resource' });
} catch (error) {
  // No resource timing: every protocol stays unknown.
}

// The ALPN id of the connection that brought `url`, as resource timing tells it; '' when unknown.
const velkorProtocolOf = (url) => {
  try {
    const entries = performance.getEntriesByName(url, 'resource');
    const latest = entries[entries.length - 1];
    return (latest && latest.nextHopProtocol) || velkorProtocols.get(new URL(url).origin) || '';
  } catch (error) {
    return '';
  }
};

Module['velkorFetch'] = (id, url, headers, noStore) => {
  const init = { method: 'GET', headers: headers, credentials: 'omit' };
  if (noStore) init.cache = 'no-store';
  const failed = (error) => Module['velkorFetchFailed'](id, error && error.message ? String(error.message) : '');
  try {
    fetch(url, init).then((response) => response.text().then((body) => {
      const pairs = [];
      response.headers.forEach((value, name) => pairs.push(name, value));
      Module['velkorFetchDone'](id, response.status, pairs, body, velkorProtocolOf(response.url));
    })).catch(failed);
  } catch (error) {
    Promise.resolve().then(() => failed(error));
  }
};
