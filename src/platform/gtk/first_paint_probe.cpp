#include "platform/gtk/first_paint_probe.h"

#include <cstdio>

#include "platform/gtk/g_object_ptr.h"

namespace velkor::gtk {
namespace {

// Resolves after the frame that follows the root's first content: two animation frames, the first of
// which the content is painted in.
constexpr const char* painted = R"js(
  await new Promise((resolve) => {
    const drawn = () => { const root = document.getElementById('root'); return !root || root.childElementCount > 0; };
    const wait = () => drawn() ? requestAnimationFrame(() => requestAnimationFrame(resolve)) : setTimeout(wait, 1);
    wait();
  });
  return true;
)js";

void say(const char* line) {
  std::puts(line);
  std::fflush(stdout);
}

void reported(GObject* view, GAsyncResult* result, gpointer) {
  // The answer itself does not matter, only that it came.
  g_object_ptr<JSCValue> ignored(webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result,
                                                                                       nullptr));
  say("first-paint");
}

// The load's milestones go out too, so the bench can show where the time goes.
void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event == WEBKIT_LOAD_STARTED) say("load-started");
  if (event == WEBKIT_LOAD_COMMITTED) say("load-committed");
  if (event != WEBKIT_LOAD_FINISHED) return;
  say("load-finished");
  g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(on_load_changed), nullptr);
  webkit_web_view_call_async_javascript_function(view, painted, -1, nullptr, "velkor-bench", nullptr, nullptr,
                                                 reported, nullptr);
}

}  // namespace

void report_first_paint(WebKitWebView* view) {
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
}

}  // namespace velkor::gtk
