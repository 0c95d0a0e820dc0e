// The host's answers and later starts: glue of desktop_host_bridge.web.cpp, linked in with --pre-js.

Module['velkorListenHost'] = () => {
  document.addEventListener('velkor:host-response', (event) => {
    if (typeof event.detail === 'string') Module['velkorHostAnswer'](event.detail);
  });
};

// Changes of the host's stored tokens, pushed by the host whoever made them.
Module['velkorListenTokenChanges'] = () => {
  document.addEventListener('velkor:host-tokens-changed', () => Module['velkorHostTokensChanged']());
};

// Later starts of the program, pushed by the host.
Module['velkorListenLaunches'] = () => {
  document.addEventListener('velkor:host-launch', (event) => {
    if (typeof event.detail === 'string') Module['velkorHostLaunch'](event.detail);
  });
};
