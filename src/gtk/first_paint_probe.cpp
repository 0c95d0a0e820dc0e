#include "gtk/first_paint_probe.h"

#include <cstdio>

#include "gtk/g_object_ptr.h"

namespace velkor::gtk {
namespace {

// Resolves once the document's root holds content (at once for pages without a root).
constexpr const char* drawn = R"js(
  await new Promise((resolve) => {
    const wait = () => {
      const root = document.getElementById('root');
      if (!root || root.childElementCount > 0) resolve(); else setTimeout(wait, 1);
    };
    wait();
  });
  return true;
)js";

// Resolves after the frame that follows: two animation frames, the first of which paints the content.
constexpr const char* painted = R"js(
  await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  return true;
)js";

// The answers themselves do not matter, only that they came.
void finish(GObject* view, GAsyncResult* result) {
  g_object_ptr<JSCValue> ignored(
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, nullptr));
}

void run(WebKitWebView* view, const char* body, GAsyncReadyCallback next) {
  webkit_web_view_call_async_javascript_function(view, body, -1, nullptr, "velkor-bench", nullptr, nullptr, next,
                                                 nullptr);
}

void on_painted(GObject* view, GAsyncResult* result, gpointer) {
  finish(view, result);
  report_milestone("first-paint");
}

void on_drawn(GObject* view, GAsyncResult* result, gpointer) {
  finish(view, result);
  report_milestone("document-drawn");
  run(WEBKIT_WEB_VIEW(view), painted, on_painted);
}

// The load's milestones go out too, so the bench can show where the time goes.
void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event == WEBKIT_LOAD_STARTED) report_milestone("load-started");
  if (event == WEBKIT_LOAD_COMMITTED) report_milestone("load-committed");
  if (event != WEBKIT_LOAD_FINISHED) return;
  report_milestone("load-finished");
  run(view, drawn, on_drawn);
}

}  // namespace

void report_milestone(const char* line) {
  std::puts(line);
  std::fflush(stdout);
}

void report_first_paint(WebKitWebView* view) {
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
}

}  // namespace velkor::gtk
