/*
 * Holds the JavaScript that carries requests, answers and host events between page and host as DOM
 * events. A request's text goes to the message handler, whose promise yields the answer's text; a
 * rejected promise becomes a refusal with the request's numeric id, or null when none can be read.
 */
#include "gtk/bridge_script.h"

namespace velkor::gtk {

// Events cross script worlds through the shared DOM; only their text details are read.
const char* const bridge_script = R"js((() => {
  const channel = window.webkit.messageHandlers.velkorHost;
  document.documentElement.setAttribute('data-velkor-host', '1');

  const answer = (text) => document.dispatchEvent(new CustomEvent('velkor:host-response', {detail: text}));
  const refuse = (id, error) => answer(JSON.stringify({id, ok: false, error}));

  document.addEventListener('velkor:host-request', (event) => {
    const request = event.detail;
    if (typeof request !== 'string') {
      refuse(null, 'request must be a JSON text');
      return;
    }
    channel.postMessage(request).then(answer, (error) => {
      let id = null;
      try {
        const parsed = JSON.parse(request);
        if (parsed && typeof parsed.id === 'number') id = parsed.id;
      } catch (_) {}
      refuse(id, String(error));
    });
  });
})();
)js";

// `detail` is not declared here: it is the call's named argument, so the caller must supply it.
const char* const launch_script = R"js(
  document.dispatchEvent(new CustomEvent('velkor:host-launch', {detail}));
  return true;
)js";

const char* const tokens_changed_script = R"js(
  document.dispatchEvent(new CustomEvent('velkor:host-tokens-changed'));
  return true;
)js";

}  // namespace velkor::gtk
