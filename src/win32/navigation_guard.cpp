/*
 * Hooks a web view's navigation, new-window, permission and download events and answers them from
 * the shared verdict functions or with a flat refusal. attach registers the handlers and has to
 * run before the first load for that load to be judged. load_app marks the host's own load in
 * host_load_ and then navigates; the resulting event comes back to decide_top, which uses that
 * mark to work out how the navigation started.
 */
#include "win32/navigation_guard.h"

#include <shellapi.h>

#include "portable/navigation_rule.h"
#include "win32/co_task_text.h"
#include "win32/com_object.h"
#include "win32/wide_text.h"

namespace velkor::win32 {
namespace {

NavigationStart start_of(ICoreWebView2NavigationStartingEventArgs* args) {
  auto kinds =
      ComPtr<ICoreWebView2NavigationStartingEventArgs>::retain(args).query<ICoreWebView2NavigationStartingEventArgs3>(
          IID_ICoreWebView2NavigationStartingEventArgs3);
  // The navigation kind is only on the Args3 interface. Without it, or when the call fails, the
  // kind stays NEW_DOCUMENT and the navigation is judged as an ordinary page load.
  COREWEBVIEW2_NAVIGATION_KIND kind = COREWEBVIEW2_NAVIGATION_KIND_NEW_DOCUMENT;
  if (kinds) kinds->get_NavigationKind(&kind);
  switch (kind) {
    case COREWEBVIEW2_NAVIGATION_KIND_RELOAD: return NavigationStart::Reload;
    case COREWEBVIEW2_NAVIGATION_KIND_BACK_OR_FORWARD: return NavigationStart::History;
    default: return NavigationStart::Page;
  }
}

std::string uri_of(ICoreWebView2NavigationStartingEventArgs* args) {
  // The string that get_Uri returns is COM task memory, which the caller has to release; it stays
  // null when the call fails.
  LPWSTR uri = nullptr;
  args->get_Uri(&uri);
  return take_co_task_text(uri);
}

// A missing system browser is not the document's concern; nothing is shown either way.
void open_in_system_browser(const std::string& uri) {
  ShellExecuteW(nullptr, L"open", wide_from_utf8(uri).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace

void NavigationGuard::attach(ICoreWebView2* view) {
  // One token serves all registrations and is overwritten each time, because no handler is removed
  // again. The two navigation handlers capture `this`, so the guard must exist for as long as the
  // view can raise events.
  EventRegistrationToken token;
  view->add_NavigationStarting(
      make_handler<ICoreWebView2NavigationStartingEventHandler>(
          IID_ICoreWebView2NavigationStartingEventHandler,
          [this](ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs* args) { return decide_top(args); })
          .get(),
      &token);
  view->add_FrameNavigationStarting(
      make_handler<ICoreWebView2NavigationStartingEventHandler>(
          IID_ICoreWebView2NavigationStartingEventHandler,
          [this](ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs* args) {
            // Only Refuse cancels a frame's navigation, whereas decide_top cancels whatever is not
            // Allow.
            if (document_verdict(uri_of(args), app_origin_, FrameKind::Inner) == NavigationVerdict::Refuse) {
              args->put_Cancel(TRUE);
            }
            return S_OK;
          })
          .get(),
      &token);
  view->add_NewWindowRequested(make_handler<ICoreWebView2NewWindowRequestedEventHandler>(
                                   IID_ICoreWebView2NewWindowRequestedEventHandler,
                                   [](ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs* args) {
                                     // Marking the request handled before the verdict keeps
                                     // WebView2 from opening its own window, whichever way the
                                     // verdict goes.
                                     args->put_Handled(TRUE);
                                     LPWSTR wide_uri = nullptr;
                                     BOOL user = FALSE;
                                     args->get_Uri(&wide_uri);
                                     args->get_IsUserInitiated(&user);
                                     std::string uri = take_co_task_text(wide_uri);
                                     // `user` stays FALSE if its getter fails, so an unknown
                                     // origin of the request counts as no gesture.
                                     if (new_window_verdict(uri, user ? UserGesture::Yes : UserGesture::No) ==
                                         NavigationVerdict::OpenInSystemBrowser) {
                                       open_in_system_browser(uri);
                                     }
                                     return S_OK;
                                   })
                                   .get(),
                               &token);
  view->add_PermissionRequested(make_handler<ICoreWebView2PermissionRequestedEventHandler>(
                                    IID_ICoreWebView2PermissionRequestedEventHandler,
                                    [](ICoreWebView2*, ICoreWebView2PermissionRequestedEventArgs* args) {
                                      // Setting the state here answers the request at once,
                                      // without WebView2's own prompt.
                                      return args->put_State(COREWEBVIEW2_PERMISSION_STATE_DENY);
                                    })
                                    .get(),
                                &token);
  auto downloads = ComPtr<ICoreWebView2>::retain(view).query<ICoreWebView2_4>(IID_ICoreWebView2_4);
  if (downloads) {
    downloads->add_DownloadStarting(
        make_handler<ICoreWebView2DownloadStartingEventHandler>(
            IID_ICoreWebView2DownloadStartingEventHandler,
            [](ICoreWebView2*, ICoreWebView2DownloadStartingEventArgs* args) { return args->put_Cancel(TRUE); })
            .get(),
        &token);
  }
}

void NavigationGuard::load_app(ICoreWebView2* view) {
  // The mark must be set before Navigate, since decide_top consults it when the navigation starts.
  host_load_.asked();
  view->Navigate(wide_from_utf8(start_url_).c_str());
}

HRESULT NavigationGuard::decide_top(ICoreWebView2NavigationStartingEventArgs* args) {
  std::string uri = uri_of(args);
  // The inner start_of is the free function that maps WebView2's kind; the outer one is the
  // mark's, which weighs that kind together with the address and the host's own request.
  NavigationStart start = host_load_.start_of(uri, app_origin_, start_of(args));
  if (top_frame_verdict(uri, app_origin_, start) != NavigationVerdict::Allow) args->put_Cancel(TRUE);
  return S_OK;
}

}  // namespace velkor::win32
