#pragma once
// The WebView2 web view in the main window: created with the app's scheme registered and its data in
// %LOCALAPPDATA%\<identifier>, serving the asset store on the app's origin, running the bridge script in each
// document and passing the app's messages on. Creation completes later, on the message loop; calls made
// before it are dropped, but for the first load, which waits until the bridge script is in place.

#include <windows.h>

#include <WebView2.h>

#include <functional>
#include <string>

#include "common/error_or.h"
#include "lib/app_config.h"
#include "portable/api_relay_rule.h"
#include "portable/content_watchdog.h"
#include "win32/com_ptr.h"
#include "win32/navigation_guard.h"

namespace velkor::win32 {

// A message of a document: its text, the address of the document that sent it and the one the view shows.
struct WebMessage {
  std::string text;
  std::string sender;
  std::string shown;
};

struct WebViewEvents {
  std::function<void(WebMessage)> message;
  std::function<void(ProcessEnd)> content_ended;
  std::function<void()> content_unresponsive;
  std::function<void(std::string)> failed;  // the web view could not be created, or its runtime ended
  std::function<bool(UINT)> alt_key;        // Alt and a key while the page has the focus; true when it was used
  // A request on the relay's path, answered once, later.
  std::function<void(const RelayCall&, std::function<void(RelayAnswer)>)> relay;
};

// A capture of the whole view as PNG, with its device pixels per CSS pixel.
struct Capture {
  ComPtr<IStream> png;
  double scale = 1;
};

class WebView {
 public:
  WebView(HWND parent, const AppConfig& config, HMODULE loader, WebViewEvents events);
  ~WebView();

  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;

  void place(const RECT& bounds);
  void parent_moved();
  void focus();
  // Loads the app's document.
  void load_app();
  // Before the parent window goes; nothing is shown after.
  void close();
  // Posts `json` to the document shown, when it is the app's.
  void post(const std::string& json);
  // Runs a trivial script; `answered` follows once the content's process has run it, or failed to.
  void ping(std::function<void()> answered);
  // Ends the processes that render the content, whose end is then reported as stopped; false when none could
  // be ended.
  bool stop_content();
  void capture(std::function<void(ErrorOr<Capture>)> done);

 private:
  HRESULT created_environment(HRESULT result, ICoreWebView2Environment* environment);
  HRESULT created_controller(HRESULT result, ICoreWebView2Controller* controller);
  void serve_assets();
  // Takes over the request `args` holds until the relay answers it.
  void relay(ICoreWebView2WebResourceRequestedEventArgs* args, ICoreWebView2WebResourceRequest* request,
             std::string uri);
  void configure(ICoreWebView2* view);
  void connect_bridge();
  void watch_processes();
  void watch_keys();

  HWND parent_;
  const AppConfig& config_;
  WebViewEvents events_;
  NavigationGuard guard_;
  RECT bounds_{};
  bool load_waiting_ = false;
  bool bridge_ready_ = false;
  bool stopping_ = false;
  ComPtr<ICoreWebView2Environment> environment_;
  ComPtr<ICoreWebView2Controller> controller_;
  ComPtr<ICoreWebView2> view_;
};

}  // namespace velkor::win32
