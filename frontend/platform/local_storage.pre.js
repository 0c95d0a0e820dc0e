// Local storage: glue of local_storage.web.cpp, linked in with --pre-js.
// Every call that may throw is caught here, so nothing throws into the module.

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
