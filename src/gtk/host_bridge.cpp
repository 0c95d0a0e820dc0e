/*
 * Connects the page's bridge script with the host driver. Requests arrive through a script message
 * handler, go to the driver with the shown address, and are answered through a reply kept until
 * the driver is done. In the other direction, the push methods run small scripts in the bridge's
 * world, which raise events in the document.
 */
#include "gtk/host_bridge.h"

#include <memory>
#include <string>

#include "gtk/bridge_script.h"
#include "gtk/g_object_ptr.h"
#include "portable/bridge_response.h"

namespace velkor::gtk {
namespace {

// Answers may come later (token operations), so the reply and its script context are kept until then.
class PendingReply {
 public:
  PendingReply(WebKitScriptMessageReply* reply, JSCContext* context)
      : reply_(webkit_script_message_reply_ref(reply)), context_(retain(context)) {}

  void answer(const std::string& text) {
    auto value = adopt(jsc_value_new_string(context_.get(), text.c_str()));
    webkit_script_message_reply_return_value(reply_.get(), value.get());
  }

 private:
  std::unique_ptr<WebKitScriptMessageReply, ReleaseWith<webkit_script_message_reply_unref>> reply_;
  g_object_ptr<JSCContext> context_;
};

}  // namespace

HostBridge::HostBridge(WebKitUserContentManager* content, WebKitWebView* view, const Origin& app_origin,
                       HostDriver& driver)
    : content_(content), view_(view), app_origin_(app_origin), driver_(driver) {
  std::string allowed = origin_text(app_origin_) + "/*";
  const char* allow_list[] = {allowed.c_str(), nullptr};
  std::unique_ptr<WebKitUserScript, ReleaseWith<webkit_user_script_unref>> script(
      webkit_user_script_new_for_world(bridge_script, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                       WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, bridge_world, allow_list, nullptr));
  webkit_user_content_manager_add_script(content_, script.get());

  std::string signal = std::string("script-message-with-reply-received::") + bridge_handler;
  // Connected before the handler is registered, so that no message can arrive while nobody
  // listens.
  g_signal_connect(content_, signal.c_str(), G_CALLBACK(on_message), this);
  webkit_user_content_manager_register_script_message_handler_with_reply(content_, bridge_handler, bridge_world);
}

HostBridge::~HostBridge() {
  webkit_user_content_manager_unregister_script_message_handler_in_world(content_, bridge_handler, bridge_world);
  g_signal_handlers_disconnect_by_data(content_, this);
}

// g_variant_dict_end returns a floating reference, which push() has to see consumed on every path.
void HostBridge::push_launch(const std::string& detail) {
  GVariantDict arguments;
  g_variant_dict_init(&arguments, nullptr);
  g_variant_dict_insert(&arguments, "detail", "s", detail.c_str());
  push(launch_script, g_variant_dict_end(&arguments));
}

void HostBridge::push_tokens_changed() { push(tokens_changed_script, nullptr); }

// Does nothing unless the view shows a page of the app's origin, so another page, or an empty
// view, gets no event and the event is not kept for later.
void HostBridge::push(const char* script, GVariant* arguments) {
  const char* shown = webkit_web_view_get_uri(view_);
  if (!shown || !has_origin(shown, app_origin_)) {
    // The script call would have consumed the floating arguments; without it, they are sunk and
    // released here.
    if (arguments) g_variant_unref(g_variant_ref_sink(arguments));
    return;
  }
  // The event is all there is to it: the outcome is not awaited.
  webkit_web_view_call_async_javascript_function(view_, script, -1, arguments, bridge_world, nullptr, nullptr, nullptr,
                                                 nullptr);
}

gboolean HostBridge::on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                                gpointer self) {
  auto& bridge = *static_cast<HostBridge*>(self);
  // Held by shared pointer because the reply cannot be copied, while the callback that carries it
  // may need to be.
  auto pending = std::make_shared<PendingReply>(reply, jsc_value_get_context(message));
  if (!jsc_value_is_string(message)) {
    pending->answer(failure_response(nullptr, "request must be a JSON text"));
    return TRUE;
  }
  text_ptr text(jsc_value_to_string(message));
  const char* shown = webkit_web_view_get_uri(bridge.view_);
  // The script runs in the top frame alone: the sender's address is the one shown.
  std::string_view address = shown ? shown : "";
  // The callback captures the reply alone, not the bridge, so a late answer does not depend on the
  // bridge still existing.
  bridge.driver_.message(address, address, text.get(), [pending](std::string answer) { pending->answer(answer); });
  // TRUE tells WebKit that the message is handled, even though the answer may still be to come.
  return TRUE;
}

}  // namespace velkor::gtk
