// The host's side of the document bridge in WebView2. WebView2 runs it in every document and frame, in the
// page's own world (it has no named script world), so it checks for itself that it is the app's document in
// the top frame before it does anything; the host checks every message's source again. The host calls it with
// the app's origin ("velkor://app").
(appOrigin) => {
  if (window.top !== window || window.location.origin !== appOrigin) return;
  const channel = window.chrome && window.chrome.webview;
  if (!channel) return;

  // WebView2 runs this before the document is parsed, while it has no root element yet: the mark goes on the
  // root as soon as the parser has made it, before any script of the document runs.
  const markHost = () => document.documentElement.setAttribute('data-velkor-host', '1');
  if (document.documentElement) {
    markHost();
  } else {
    const rootWatch = new MutationObserver(() => {
      if (!document.documentElement) return;
      rootWatch.disconnect();
      markHost();
    });
    rootWatch.observe(document, {childList: true});
  }

  const dispatch = (name, detail) => document.dispatchEvent(new CustomEvent(name, {detail}));

  document.addEventListener('velkor:host-request', (event) => {
    const request = event.detail;
    if (typeof request !== 'string') {
      dispatch('velkor:host-response', JSON.stringify({id: null, ok: false, error: 'request must be a JSON text'}));
      return;
    }
    channel.postMessage(request);
  });

  // The host's messages, {"response": text} or {"launch": text}, carry the JSON text the document reads;
  // {"tokens": "changed"} says that the stored tokens may have changed.
  channel.addEventListener('message', (event) => {
    const message = event.data;
    if (!message || typeof message !== 'object') return;
    if (typeof message.response === 'string') dispatch('velkor:host-response', message.response);
    if (typeof message.launch === 'string') dispatch('velkor:host-launch', message.launch);
    if (message.tokens === 'changed') dispatch('velkor:host-tokens-changed');
  });
}
