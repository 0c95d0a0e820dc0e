// The document's address: glue of location_address.web.cpp, linked in with --pre-js.
// Every call that may throw is caught here, so nothing throws into the module.

Module['velkorReplaceAddress'] = (url) => {
  try {
    window.history.replaceState(window.history.state, '', url);
  } catch (error) {
    // An address the history refuses leaves the current one.
  }
};
