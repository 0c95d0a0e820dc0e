#pragma once
// Connects the document's bridge to the host driver. Only the app's own document in the top frame can reach
// it: the script goes into the top frame of the app's origin only, in a named world, and the driver checks
// every message again against the address the web view shows.

#include <webkit2/webkit2.h>

#include <string>

#include "common/web_origin.h"
#include "portable/host_driver.h"

namespace velkor::gtk {

class HostBridge {
 public:
  HostBridge(WebKitUserContentManager* content, WebKitWebView* view, const Origin& app_origin, HostDriver& driver);
  ~HostBridge();

  HostBridge(const HostBridge&) = delete;
  HostBridge& operator=(const HostBridge&) = delete;

  // Dispatches a later start's request to the app's document as a "velkor:host-launch" event.
  void push_launch(const std::string& detail);
  // Tells the app's document, with a "velkor:host-tokens-changed" event, that the stored tokens may have changed.
  void push_tokens_changed();

 private:
  // Runs `script` in the bridge's world of the app's document with `arguments` (floating, or none); anything
  // else the view shows hears nothing.
  void push(const char* script, GVariant* arguments);

  static gboolean on_message(WebKitUserContentManager* content, JSCValue* message, WebKitScriptMessageReply* reply,
                             gpointer self);

  WebKitUserContentManager* content_;
  WebKitWebView* view_;
  Origin app_origin_;
  HostDriver& driver_;
};

}  // namespace velkor::gtk
