/*
 * Answers WebKit's signals about navigations, new windows, permissions and downloads, leaving the
 * verdicts on addresses to the shared navigation rules. A navigation is judged when it starts,
 * again when its response arrives, and the top frame once more when it commits. The host's own
 * load passes the same checks: load_app leaves a mark in `host_load_`, which decide_navigation
 * consults to tell how the navigation started. Requests for a new window end in open_elsewhere,
 * which can only pass the address to the system browser.
 */
#include "gtk/navigation_guard.h"

#include "gtk/g_object_ptr.h"
#include "portable/navigation_rule.h"

namespace velkor::gtk {
namespace {

// Link clicks, form submissions and whatever else WebKit reports count as started by the page.
NavigationStart start_of(WebKitNavigationAction* action) {
  switch (webkit_navigation_action_get_navigation_type(action)) {
    case WEBKIT_NAVIGATION_TYPE_RELOAD: return NavigationStart::Reload;
    case WEBKIT_NAVIGATION_TYPE_BACK_FORWARD: return NavigationStart::History;
    default: return NavigationStart::Page;
  }
}

void refuse_download(WebKitWebContext*, WebKitDownload* download, gpointer) { webkit_download_cancel(download); }

// TRUE stops the signal here, so no later handler answers the request a second time.
gboolean refuse_permission(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
  webkit_permission_request_deny(request);
  return TRUE;
}

}  // namespace

NavigationGuard::NavigationGuard(WebKitWebContext* context, WebKitWebView* view, GtkWindow* window,
                                 const ContentSource& content)
    : context_(context), view_(view), window_(window), app_origin_(content.origin), start_url_(content.start_url) {
  // Every handler gets `this` as its data, even the two that ignore it, because the destructor
  // finds the handlers to disconnect by that pointer.
  g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
  g_signal_connect(view_, "create", G_CALLBACK(on_create), this);
  g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_changed), this);
  g_signal_connect(view_, "permission-request", G_CALLBACK(refuse_permission), this);
  g_signal_connect(context_, "download-started", G_CALLBACK(refuse_download), this);
}

NavigationGuard::~NavigationGuard() {
  // Needs the view and the context still alive. MainWindow declares its guard after both, so the
  // guard is destroyed first.
  g_signal_handlers_disconnect_by_data(view_, this);
  g_signal_handlers_disconnect_by_data(context_, this);
}

gboolean NavigationGuard::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                           WebKitPolicyDecisionType type, gpointer self) {
  auto& guard = *static_cast<NavigationGuard*>(self);
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      // The decision is settled as ignored whatever open_elsewhere then does, so the view itself
      // never follows the link.
      webkit_policy_decision_ignore(decision);
      guard.open_elsewhere(
          webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision)));
      return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
      guard.decide_response(WEBKIT_RESPONSE_POLICY_DECISION(decision));
      return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
      guard.decide_navigation(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
      return TRUE;
  }
  // Reached only for a type outside the cases above; FALSE leaves the decision to WebKit's
  // default.
  return FALSE;
}

GtkWidget* NavigationGuard::on_create(WebKitWebView*, WebKitNavigationAction* action, gpointer self) {
  static_cast<NavigationGuard*>(self)->open_elsewhere(action);
  // Null tells WebKit that no view was made, so window.open gets no window in the app.
  return nullptr;
}

void NavigationGuard::open_elsewhere(WebKitNavigationAction* action) {
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  UserGesture gesture = webkit_navigation_action_is_user_gesture(action) ? UserGesture::Yes : UserGesture::No;
  // The gesture is part of the verdict, so a script opening an address by itself is judged
  // differently from a click. A request without an address is dropped.
  if (uri && new_window_verdict(uri, gesture) == NavigationVerdict::OpenInSystemBrowser) {
    // A missing system browser is not the document's concern; nothing is shown either way.
    GError* ignored = nullptr;
    gtk_show_uri_on_window(window_, uri, GDK_CURRENT_TIME, &ignored);
    error_ptr released(ignored);
  }
}

void NavigationGuard::load_app() {
  // The mark must be set before the load is requested, since the policy decision for that load
  // looks it up.
  host_load_.asked();
  webkit_web_view_load_uri(view_, start_url_.c_str());
}

void NavigationGuard::decide_navigation(WebKitNavigationPolicyDecision* decision) {
  auto* policy = WEBKIT_POLICY_DECISION(decision);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(decision);
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  // Combines the host's mark with the kind of navigation WebKit reports. A missing address is
  // judged as an empty one, here and in the later checks.
  NavigationStart start = host_load_.start_of(uri ? uri : "", app_origin_, start_of(action));
  if (navigation_verdict(uri ? uri : "", app_origin_, start) == NavigationVerdict::Allow) {
    webkit_policy_decision_use(policy);
  } else {
    webkit_policy_decision_ignore(policy);
  }
}

void NavigationGuard::decide_response(WebKitResponsePolicyDecision* decision) {
  auto* policy = WEBKIT_POLICY_DECISION(decision);
  const char* uri = webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(decision));
  // Anything but the main resource of the top frame is judged by the rule for inner frames.
  FrameKind frame =
      webkit_response_policy_decision_is_main_frame_main_resource(decision) ? FrameKind::Top : FrameKind::Inner;
  bool refused = document_verdict(uri ? uri : "", app_origin_, frame) == NavigationVerdict::Refuse;
  // Content WebKit cannot show would become a download; frames get none.
  if (refused || !webkit_response_policy_decision_is_mime_type_supported(decision)) {
    webkit_policy_decision_ignore(policy);
  } else {
    webkit_policy_decision_use(policy);
  }
}

void NavigationGuard::on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
  auto& guard = *static_cast<NavigationGuard*>(self);
  // At commit the view's address is that of the new document; the other load events are of no use
  // for this check.
  if (event != WEBKIT_LOAD_COMMITTED) return;
  const char* uri = webkit_web_view_get_uri(view);
  // Example: about:blank commits over the app's page. It is refused, there is an entry to go back
  // to, and the view returns there. Had it been the first entry, load_app would start afresh.
  if (document_verdict(uri ? uri : "", guard.app_origin_, FrameKind::Top) == NavigationVerdict::Refuse) {
    // Back to the app's page, from the page cache when WebKit kept it, so its state survives.
    if (webkit_web_view_can_go_back(view)) {
      webkit_web_view_go_back(view);
    } else {
      guard.load_app();
    }
  }
}

}  // namespace velkor::gtk
