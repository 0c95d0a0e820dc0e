/*
 * Creates a WebView2 control inside a parent window and connects it to the host through events_.
 * Creation runs in steps, environment, controller, view, the later ones in callbacks.
 * created_controller then applies the settings and registers asset serving, the bridge script, the
 * navigation guard and the process and key watchers, before the app is loaded. load_app can be
 * called at any point of this: it waits until the bridge script is registered. Calls that need the
 * view or controller test for it, and close clears parent_, by which the creation callbacks see
 * that the view is no longer wanted.
 */
#include "win32/web_view.h"

#include <shlobj.h>

#include <filesystem>

#include "portable/asset_answer.h"
#include "win32/bridge_script.h"
#include "win32/call_soon.h"
#include "win32/co_task_text.h"
#include "win32/com_object.h"
#include "win32/environment_options.h"
#include "win32/png_picture.h"
#include "win32/web_resource.h"
#include "win32/wide_text.h"

namespace velkor::win32 {
namespace {

using CreateEnvironment = HRESULT(STDAPICALLTYPE*)(PCWSTR browser_folder, PCWSTR user_data_folder,
                                                   ICoreWebView2EnvironmentOptions* options,
                                                   ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* done);

// %LOCALAPPDATA%\<identifier>, beside the window's kept state.
std::wstring user_data_folder(std::string_view identifier) {
  // The path has to be freed whether or not the call succeeded, and CoTaskMemFree accepts null. On
  // failure the folder stays empty, and the constructor then passes null to let WebView2 choose
  // its default.
  PWSTR local = nullptr;
  std::wstring folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &local))) {
    folder = (std::filesystem::path(local) / wide_from_utf8(identifier)).wstring();
  }
  CoTaskMemFree(local);
  return folder;
}

std::string hresult_text(HRESULT result) {
  char code[16];
  wsprintfA(code, "0x%08lX", static_cast<unsigned long>(result));
  return code;
}

}  // namespace

// Only starts the creation; the object is usable before there is a view. failed can be called from
// inside this constructor, so the receiver must not count on a finished WebView.
WebView::WebView(HWND parent, const AppConfig& config, HMODULE loader, WebViewEvents events)
    : parent_(parent),
      config_(config),
      events_(std::move(events)),
      guard_(config.content.origin, config.content.start_url) {
  auto create = reinterpret_cast<CreateEnvironment>(
      reinterpret_cast<void*>(GetProcAddress(loader, "CreateCoreWebView2EnvironmentWithOptions")));
  if (!create) {
    events_.failed("the WebView2 loader has no CreateCoreWebView2EnvironmentWithOptions");
    return;
  }
  // Environment options count only at creation, so the asset scheme and its origin are given here,
  // whichever origin the configuration loads from.
  auto options = app_environment_options(
      wide_from_utf8(asset_scheme), wide_from_utf8(origin_text({std::string(asset_scheme), std::string(asset_host)})));
  std::wstring folder = user_data_folder(config.identity.identifier);
  // The null browser folder selects the WebView2 runtime installed on the machine.
  HRESULT result = create(nullptr, folder.empty() ? nullptr : folder.c_str(), options.get(),
                          make_handler<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler>(
                              IID_ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler,
                              [this](HRESULT done, ICoreWebView2Environment* environment) {
                                return created_environment(done, environment);
                              })
                              .get());
  if (FAILED(result)) events_.failed("the WebView2 environment could not be created (" + hresult_text(result) + ")");
}

WebView::~WebView() { close(); }

HRESULT WebView::created_environment(HRESULT result, ICoreWebView2Environment* environment) {
  if (!parent_) return S_OK;  // closed meanwhile
  if (FAILED(result) || !environment) {
    events_.failed("the WebView2 environment could not be created (" + hresult_text(result) + ")");
    return S_OK;
  }
  // Kept beyond this callback because building responses and listing processes need the
  // environment later.
  environment_ = ComPtr<ICoreWebView2Environment>::retain(environment);
  HRESULT asked = environment_->CreateCoreWebView2Controller(
      parent_,
      make_handler<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler>(
          IID_ICoreWebView2CreateCoreWebView2ControllerCompletedHandler,
          [this](HRESULT done, ICoreWebView2Controller* controller) { return created_controller(done, controller); })
          .get());
  if (FAILED(asked)) events_.failed("the web view could not be created (" + hresult_text(asked) + ")");
  return S_OK;
}

HRESULT WebView::created_controller(HRESULT result, ICoreWebView2Controller* controller) {
  // close() ran while the controller was being made. This object will not keep it, so it is shut
  // down here instead of living on unowned.
  if (!parent_) {
    if (controller) controller->Close();
    return S_OK;
  }
  if (FAILED(result) || !controller) {
    events_.failed("the web view could not be created (" + hresult_text(result) + ")");
    return S_OK;
  }
  controller_ = ComPtr<ICoreWebView2Controller>::retain(controller);
  controller_->get_CoreWebView2(view_.put());
  // The registrations below belong before the first navigation: settings take effect with the next
  // load, and a document requested before the asset handler or the guard is in place would bypass
  // them.
  configure(view_.get());
  if (config_.content.from_asset_store) serve_assets();
  connect_bridge();
  guard_.attach(view_.get());
  watch_processes();
  watch_keys();
  // place() may have been called before the controller existed; the bounds it stored are applied
  // now.
  controller_->put_Bounds(bounds_);
  controller_->put_IsVisible(TRUE);
  // The window took the focus before its web view existed; the keyboard belongs in the page.
  if (GetFocus() == parent_) focus();
  return S_OK;
}

void WebView::configure(ICoreWebView2* view) {
  ComPtr<ICoreWebView2Settings> settings;
  if (FAILED(view->get_Settings(settings.put()))) return;
  settings->put_IsStatusBarEnabled(FALSE);
  settings->put_AreHostObjectsAllowed(FALSE);
  settings->put_AreDevToolsEnabled(FALSE);
  // The bridge depends on this: without web messages, the handler in connect_bridge would not be
  // called.
  settings->put_IsWebMessageEnabled(TRUE);
  settings->put_AreDefaultContextMenusEnabled(FALSE);
  settings->put_IsZoomControlEnabled(FALSE);
  // F5 and Ctrl+R would reload behind the launch queue's back; Ctrl+P and Ctrl+F open the browser's own UI.
  if (auto keys = settings.query<ICoreWebView2Settings3>(IID_ICoreWebView2Settings3)) {
    keys->put_AreBrowserAcceleratorKeysEnabled(FALSE);
  }
}

void WebView::serve_assets() {
  std::wstring filter = wide_from_utf8(origin_text(config_.content.origin)) + L"/*";
  view_->AddWebResourceRequestedFilter(filter.c_str(), COREWEBVIEW2_WEB_RESOURCE_CONTEXT_ALL);
  EventRegistrationToken token;
  view_->add_WebResourceRequested(
      make_handler<ICoreWebView2WebResourceRequestedEventHandler>(
          IID_ICoreWebView2WebResourceRequestedEventHandler,
          [this](ICoreWebView2*, ICoreWebView2WebResourceRequestedEventArgs* args) {
            ComPtr<ICoreWebView2WebResourceRequest> request;
            LPWSTR uri = nullptr;
            // Returning without a response leaves the request to WebView2's normal handling.
            if (FAILED(args->get_Request(request.put())) || FAILED(request->get_Uri(&uri))) return S_OK;
            std::string address = take_co_task_text(uri);
            // Relay addresses lie under the same origin, so they must be picked out before the
            // asset lookup, which would otherwise answer them.
            if (is_relay_address(config_.content.origin, address)) {
              relay(args, request.get(), std::move(address));
              return S_OK;
            }
            auto answer = answer_asset_request(config_.assets, config_.content.origin, address);
            WebResourceReply reply = web_resource_reply(answer);
            // The stream holds its own copy of the body, so it can outlive `answer`. A refusal is
            // sent without a body.
            auto body = answer ? ComPtr<IStream>::adopt(stream_of(answer.value().body)) : ComPtr<IStream>();
            ComPtr<ICoreWebView2WebResourceResponse> response;
            environment_->CreateWebResourceResponse(body.get(), reply.status, reply.reason.c_str(),
                                                    reply.headers.c_str(), response.put());
            return response ? args->put_Response(response.get()) : S_OK;
          })
          .get(),
      &token);
}

// Passes a page's request on to the host and answers it when the host calls back, possibly long
// after the event handler has returned. Method, address and headers are copied into the call
// first, so the receiver needs no WebView2 objects.
void WebView::relay(ICoreWebView2WebResourceRequestedEventArgs* args, ICoreWebView2WebResourceRequest* request,
                    std::string uri) {
  RelayCall call{"", std::move(uri), {}};
  LPWSTR method = nullptr;
  if (SUCCEEDED(request->get_Method(&method))) call.method = take_co_task_text(method);
  ComPtr<ICoreWebView2HttpRequestHeaders> headers;
  ComPtr<ICoreWebView2HttpHeadersCollectionIterator> each;
  if (SUCCEEDED(request->get_Headers(headers.put())) && SUCCEEDED(headers->GetIterator(each.put()))) {
    // get_HasCurrentHeader covers an empty collection. MoveNext then advances and updates `more`,
    // and the condition asks once more before the next header is read.
    for (BOOL more = FALSE; SUCCEEDED(each->get_HasCurrentHeader(&more)) && more; each->MoveNext(&more)) {
      LPWSTR name = nullptr;
      LPWSTR value = nullptr;
      if (SUCCEEDED(each->GetCurrentHeader(&name, &value))) {
        call.headers.emplace_back(take_co_task_text(name), take_co_task_text(value));
      }
    }
  }
  ComPtr<ICoreWebView2Deferral> deferral;
  // Without a deferral the request could not be held open for a later answer, so it is not relayed
  // at all.
  if (FAILED(args->GetDeferral(deferral.put()))) return;
  // The callback holds its own references to the arguments and the deferral, which keeps both
  // usable after the event is over.
  events_.relay(call, [this, args = ComPtr<ICoreWebView2WebResourceRequestedEventArgs>::retain(args),
                       deferral = std::move(deferral)](RelayAnswer answer) {
    std::string lines;
    for (const auto& [name, value] : answer.headers) lines.append(name).append(": ").append(value).append("\r\n");
    std::vector<unsigned char> body(answer.body.begin(), answer.body.end());
    auto stream = ComPtr<IStream>::adopt(stream_of(body));
    ComPtr<ICoreWebView2WebResourceResponse> response;
    if (environment_) {
      environment_->CreateWebResourceResponse(stream.get(), answer.status, L"", wide_from_utf8(lines).c_str(),
                                              response.put());
    }
    if (response) args->put_Response(response.get());
    // Completing comes after put_Response, since it releases the request with whatever has been
    // set. It is also done when no response could be made; otherwise the page would wait without
    // end.
    deferral->Complete();
  });
}

void WebView::connect_bridge() {
  // A document loaded before the script is registered would have no bridge: the first load waits for it.
  view_->AddScriptToExecuteOnDocumentCreated(
      wide_from_utf8(bridge_script(config_.content.origin)).c_str(),
      make_handler<ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler>(
          IID_ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler,
          [this](HRESULT done, LPCWSTR) {
            if (FAILED(done)) {
              events_.failed("the bridge script could not be added (" + hresult_text(done) + ")");
              return S_OK;
            }
            // Works with load_app: a load asked for too early only set load_waiting_, and it is
            // carried out here. If registering the script failed, bridge_ready_ stays false and
            // the load stays back.
            bridge_ready_ = true;
            if (load_waiting_) load_app();
            return S_OK;
          })
          .get());
  EventRegistrationToken token;
  view_->add_WebMessageReceived(
      make_handler<ICoreWebView2WebMessageReceivedEventHandler>(
          IID_ICoreWebView2WebMessageReceivedEventHandler,
          [this](ICoreWebView2* view, ICoreWebView2WebMessageReceivedEventArgs* args) {
            LPWSTR text = nullptr;
            // Requests are JSON text; anything else is no request.
            if (FAILED(args->TryGetWebMessageAsString(&text))) return S_OK;
            LPWSTR sender = nullptr;
            LPWSTR shown = nullptr;
            // Two addresses go with the message: the document that sent it and the one the view
            // shows now. They can differ, for example after a navigation, and the receiver gets
            // both to judge by.
            args->get_Source(&sender);
            view->get_Source(&shown);
            events_.message({take_co_task_text(text), take_co_task_text(sender), take_co_task_text(shown)});
            return S_OK;
          })
          .get(),
      &token);
}

// Sorts process failures into three reports: the content is silent, the content has ended, or the
// whole web view is lost.
void WebView::watch_processes() {
  EventRegistrationToken token;
  view_->add_ProcessFailed(
      make_handler<ICoreWebView2ProcessFailedEventHandler>(
          IID_ICoreWebView2ProcessFailedEventHandler,
          [this](ICoreWebView2*, ICoreWebView2ProcessFailedEventArgs* args) {
            COREWEBVIEW2_PROCESS_FAILED_KIND kind{};
            args->get_ProcessFailedKind(&kind);
            if (kind == COREWEBVIEW2_PROCESS_FAILED_KIND_RENDER_PROCESS_UNRESPONSIVE) {
              events_.content_unresponsive();
              return S_OK;
            }
            // The web view itself is gone with the runtime's main process: nothing is left to load into.
            if (kind == COREWEBVIEW2_PROCESS_FAILED_KIND_BROWSER_PROCESS_EXITED) {
              events_.failed("the WebView2 runtime ended");
              return S_OK;
            }
            if (kind != COREWEBVIEW2_PROCESS_FAILED_KIND_RENDER_PROCESS_EXITED) {
              return S_OK;  // a frame's or a helper's process: the document goes on
            }
            auto reasons =
                ComPtr<ICoreWebView2ProcessFailedEventArgs>::retain(args).query<ICoreWebView2ProcessFailedEventArgs2>(
                    IID_ICoreWebView2ProcessFailedEventArgs2);
            // The reason is only on the Args2 interface. Without it the default stands, and the
            // end is reported as a crash unless the host asked for it.
            COREWEBVIEW2_PROCESS_FAILED_REASON reason = COREWEBVIEW2_PROCESS_FAILED_REASON_UNEXPECTED;
            if (reasons) reasons->get_Reason(&reason);
            // stop_content's mark is tested before the reason and cleared in the same step, so
            // that it explains one exit only. After a requested stop the first exit reports
            // Stopped; a later one through lack of memory reports MemoryLimit.
            ProcessEnd end = std::exchange(stopping_, false)                              ? ProcessEnd::Stopped
                             : reason == COREWEBVIEW2_PROCESS_FAILED_REASON_OUT_OF_MEMORY ? ProcessEnd::MemoryLimit
                                                                                          : ProcessEnd::Crashed;
            events_.content_ended(end);
            return S_OK;
          })
          .get(),
      &token);
}

// While the page has the focus, key presses go to the web view and not to the host's windows, so
// Alt combinations are picked up here.
void WebView::watch_keys() {
  EventRegistrationToken token;
  controller_->add_AcceleratorKeyPressed(
      make_handler<ICoreWebView2AcceleratorKeyPressedEventHandler>(
          IID_ICoreWebView2AcceleratorKeyPressedEventHandler,
          [this](ICoreWebView2Controller*, ICoreWebView2AcceleratorKeyPressedEventArgs* args) {
            COREWEBVIEW2_KEY_EVENT_KIND kind{};
            UINT key = 0;
            // A system key-down is a key pressed with Alt held, or F10; plain typing passes
            // through untouched.
            if (FAILED(args->get_KeyEventKind(&kind)) || kind != COREWEBVIEW2_KEY_EVENT_KIND_SYSTEM_KEY_DOWN ||
                FAILED(args->get_VirtualKey(&key))) {
              return S_OK;
            }
            // Marking the key handled stops the web view from acting on it too. This is done only
            // when the host made use of it.
            return events_.alt_key(key) ? args->put_Handled(TRUE) : S_OK;
          })
          .get(),
      &token);
}

void WebView::place(const RECT& bounds) {
  // Stored even without a controller, for created_controller to apply later.
  bounds_ = bounds;
  if (controller_) controller_->put_Bounds(bounds_);
}

void WebView::parent_moved() {
  // WebView2 does not notice by itself that a window above it moved, and it needs to know for some
  // of its dialogs and for accessibility.
  if (controller_) controller_->NotifyParentWindowPositionChanged();
}

void WebView::focus() {
  if (controller_) controller_->MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC);
}

void WebView::load_app() {
  // Before the bridge is ready the call is only noted, so several early calls lead to one load.
  // When the script callback calls again, the note is cleared and the navigation starts.
  load_waiting_ = !bridge_ready_;
  if (bridge_ready_) guard_.load_app(view_.get());
}

// May run more than once, as the destructor calls it too. The controller is closed before its
// reference is dropped, because Close is what shuts the browser side down. With bridge_ready_
// false, load_app no longer touches the released view.
void WebView::close() {
  if (controller_) controller_->Close();
  controller_.reset();
  view_.reset();
  bridge_ready_ = false;
  parent_ = nullptr;
}

// Sends only while the view shows a document of the app's origin; otherwise the message is dropped
// without notice, so the caller cannot take delivery for granted.
void WebView::post(const std::string& json) {
  if (!view_) return;
  LPWSTR shown = nullptr;
  view_->get_Source(&shown);
  if (has_origin(take_co_task_text(shown), config_.content.origin)) {
    view_->PostWebMessageAsJson(wide_from_utf8(json).c_str());
  }
}

// Asks whether the content still reacts. The script itself does nothing; it can complete only when
// the page's process gets round to it, so a missing call to `answered` is the sign of a busy page.
void WebView::ping(std::function<void()> answered) {
  // While the web view is being created there is no content to be silent.
  if (!view_) {
    call_soon(std::move(answered));
    return;
  }
  view_->ExecuteScript(L"true", make_handler<ICoreWebView2ExecuteScriptCompletedHandler>(
                                    IID_ICoreWebView2ExecuteScriptCompletedHandler,
                                    [answered = std::move(answered)](HRESULT, LPCWSTR) {
                                      // The result is ignored: a completion that reports an error
                                      // still counts as an answer.
                                      answered();
                                      return S_OK;
                                    })
                                    .get());
}

// Ends the renderer processes of this environment, all that are listed, since the process kind
// does not tell which one holds the document. The effect shows up later in watch_processes, which
// reads stopping_.
bool WebView::stop_content() {
  auto processes = environment_.query<ICoreWebView2Environment8>(IID_ICoreWebView2Environment8);
  ComPtr<ICoreWebView2ProcessInfoCollection> infos;
  if (!processes || FAILED(processes->GetProcessInfos(infos.put()))) return false;
  UINT count = 0;
  infos->get_Count(&count);
  for (UINT i = 0; i < count; ++i) {
    ComPtr<ICoreWebView2ProcessInfo> info;
    COREWEBVIEW2_PROCESS_KIND kind{};
    INT32 id = 0;
    if (FAILED(infos->GetValueAtIndex(i, info.put())) || FAILED(info->get_Kind(&kind)) ||
        kind != COREWEBVIEW2_PROCESS_KIND_RENDERER || FAILED(info->get_ProcessId(&id))) {
      continue;
    }
    if (HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(id))) {
      // One success is enough: if the first renderer ends and the second cannot be ended, the "||
      // stopping_" keeps the mark true.
      stopping_ = TerminateProcess(process, 1) || stopping_;
      CloseHandle(process);
    }
  }
  return stopping_;
}

// Takes a PNG of the view along with the scale needed to find CSS positions in it. `done` is
// called directly for failures found here and from the completion handler otherwise.
void WebView::capture(std::function<void(ErrorOr<Capture>)> done) {
  if (!view_) {
    done(Error{"the view is not shown"});
    return;
  }
  auto zoom = controller_.query<ICoreWebView2Controller3>(IID_ICoreWebView2Controller3);
  double scale = 1;
  double rasterization = 1;
  controller_->get_ZoomFactor(&scale);
  if (zoom) zoom->get_RasterizationScale(&rasterization);
  // Device pixels per CSS pixel: a zoom of 1.25 on a display scaled by 2 gives 2.5. Where
  // Controller3 is not available the display's factor stays 1.
  Capture taken{ComPtr<IStream>::adopt(stream_of({})), scale * rasterization};
  if (!taken.png) {
    done(Error{"no memory for the picture"});
    return;
  }
  // The handler's copy of `taken` holds a reference to the same stream, which keeps the target
  // alive while WebView2 writes to it. `done` is copied as well, because the check after the call
  // still needs it.
  IStream* target = taken.png.get();
  HRESULT result =
      view_->CapturePreview(COREWEBVIEW2_CAPTURE_PREVIEW_IMAGE_FORMAT_PNG, target,
                            make_handler<ICoreWebView2CapturePreviewCompletedHandler>(
                                IID_ICoreWebView2CapturePreviewCompletedHandler,
                                [taken, done](HRESULT finished) {
                                  if (FAILED(finished)) {
                                    done(Error{"the view could not be captured (" + hresult_text(finished) + ")"});
                                  } else {
                                    done(taken);
                                  }
                                  return S_OK;
                                })
                                .get());
  if (FAILED(result)) done(Error{"the view could not be captured (" + hresult_text(result) + ")"});
}

}  // namespace velkor::win32
