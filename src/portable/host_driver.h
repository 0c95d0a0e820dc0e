#pragma once
// The driving every host does around its web view, written once: the launch queue, the content watchdog and the
// bridge dispatcher wired together, with the not-responding warning. A backend derives from it, reports its
// platform's events to the public methods and carries out the primitives (the private `*_impl` functions); the
// public methods are not virtual, so every platform is driven alike.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/web_origin.h"
#include "portable/api_relay.h"
#include "portable/bridge_dispatcher.h"
#include "portable/content_watchdog.h"
#include "portable/host_operation.h"
#include "portable/launch_queue.h"
#include "portable/not_responding_choice.h"
#include "portable/stage_pictures.h"
#include "portable/token_store.h"
#include "portable/watched_token_store.h"
#include "portable/window_operations.h"

namespace velkor {

// The platform's services the document reaches through the bridge.
struct HostServices {
  WindowOperations& window;
  TokenStore& tokens;
  StagePictures& pictures;
  // The HTTP stack that relays the document's API requests; none refuses them all.
  HttpClient* http = nullptr;
};

// Reads a monotonic clock.
using Clock = std::function<Moment()>;
Moment steady_clock_now();

class HostDriver {
 public:
  using Respond = BridgeDispatcher::Respond;

  HostDriver(const HostDriver&) = delete;
  HostDriver& operator=(const HostDriver&) = delete;

  // Called once, when the backend is complete: loads the app's document and starts watching its content.
  // `services` must outlive the driver.
  void start(HostServices services);
  // A later start of the program: its request goes to the document, and the window comes to the front.
  void launch(LaunchRequest later);
  // A message of a document, sent from the address `sender` while the web view shows `shown`: carried out and
  // answered when it is the app's document's, else refused.
  void message(std::string_view sender, std::string_view shown, std::string_view text, Respond respond);
  // A request of the web view on the relay's path (`is_relay_address`): sent on to the API and answered, or
  // refused.
  void relay(const RelayCall& call, ApiRelay::Answer answer);

  // The engine's own verdict on the content's process.
  void content_responsive(bool responsive);
  // The content's process ended.
  void content_ended(ProcessEnd end);
  // The process answered a ping (or failed it: either way it took it).
  void ping_answered();
  void warning_answered(NotRespondingChoice choice);
  // The timer last asked for fired.
  void timer_fired();

 protected:
  // `permissions` and `app_origin` must outlive the driver.
  HostDriver(const PermissionSet& permissions, const Origin& app_origin, LaunchRequest first,
             Clock clock = steady_clock_now);
  ~HostDriver() = default;

 private:
  // Loads the app's document into the web view.
  virtual void load_app_impl() = 0;
  // Hands the app's document a later start's record, as JSON text.
  virtual void push_launch_impl(const std::string& launch) = 0;
  // Tells the app's document that the stored tokens may have changed.
  virtual void push_tokens_changed_impl() = 0;
  virtual void bring_to_front_impl() = 0;
  // Asks the content's process for an answer: ping_answered follows, never once the backend is gone.
  virtual void ping_impl() = 0;
  // Ends the content's process, whose end is reported to content_ended, perhaps before this returns; false when
  // there was none to end.
  virtual bool stop_content_impl() = 0;
  virtual void show_warning_impl(bool shown) = 0;
  // timer_fired once after `delay`, in place of the timer asked for before; none cancels it.
  virtual void set_timer_impl(std::optional<Moment> delay) = 0;

  void follow(WatchdogOrders orders);
  void schedule();

  const PermissionSet& permissions_;
  const Origin& app_origin_;
  Clock clock_;
  LaunchQueue launches_;
  ContentWatchdog watchdog_;
  std::optional<WatchedTokenStore> tokens_;
  std::optional<BridgeDispatcher> dispatcher_;
  std::optional<ApiRelay> relay_;
  bool warning_shown_ = false;
};

}  // namespace velkor
