#pragma once
// The host's side of the document bridge, injected into the app's top frame in its own script world.

namespace velkor::gtk {

// The script world the bridge lives in; page scripts and frames cannot reach into it.
inline constexpr const char* bridge_world = "velkor-host";
// The message handler the bridge posts to, registered in that world only.
inline constexpr const char* bridge_handler = "velkorHost";

// Marks the document with data-velkor-host="1", relays "velkor:host-request" events (detail: JSON text) to
// the handler and dispatches each answer as a "velkor:host-response" event (detail: JSON text).
extern const char* const bridge_script;

// The body of a function run in the bridge's world with the argument `detail` (JSON text): dispatches it as a
// "velkor:host-launch" event, as answers are dispatched.
extern const char* const launch_script;

// The body of a function run in the bridge's world: dispatches a "velkor:host-tokens-changed" event.
extern const char* const tokens_changed_script;

}  // namespace velkor::gtk
