#pragma once
// The operations the desktop host offers the document: four on its window,
// two on the stored API token, the program's start requests, pictures of the
// stage and the view's state. Each completes later; outside the host every operation fails at
// once.

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "ui/dom.h"

namespace velkor::platform {

struct HostFailure {
  std::string description;
};

template <class T>
using HostResult = std::variant<T, HostFailure>;

struct Done {};

// The host restarted the document after its content failed: what to say on
// the stage, the input that was on it, and whether the info panel showed.
struct Restart {
  std::string notice;
  std::optional<std::string> input;
  bool infoShown = true;
};

// The stored token asked for: the one of the provider at `origin` ("scheme://host[:port]"). `saved` tells the
// host that this provider is the one the user saved, so a token kept without a provider by earlier versions
// may be bound to it.
struct TokenQuery {
  std::string origin;
  bool saved = false;
};

// A token to store, bound to the origin of the provider it is saved for.
struct BoundToken {
  std::string token;
  std::string origin;
};

// What a start of the program asks for: an input to submit, a provider for
// this run (stored nowhere); for a document the host restarted, what
// happened.
struct LaunchRequest {
  std::optional<std::string> input;
  std::optional<std::string> apiBaseUrl;
  std::optional<Restart> restart;
};

class HostBridge {
 public:
  virtual ~HostBridge() = default;
  virtual void minimize(std::function<void(HostResult<Done>)> done) = 0;
  virtual void is_maximized(std::function<void(HostResult<bool>)> done) = 0;
  virtual void maximize(std::function<void(HostResult<Done>)> done) = 0;
  virtual void unmaximize(std::function<void(HostResult<Done>)> done) = 0;
  // None when no token is stored for the query's provider.
  virtual void read_token(const TokenQuery& query,
                          std::function<void(HostResult<std::optional<std::string>>)> done) = 0;
  // A token replaces the stored one; none removes it.
  virtual void store_token(std::optional<BoundToken> token, std::function<void(HostResult<Done>)> done) = 0;

  // Whether the document runs inside the host, so that its operations can work.
  virtual bool reachable() const = 0;
  // The first start's request once the host answers, then every later
  // start's, in order. Nothing outside the host.
  virtual void take_launch_requests(std::function<void(LaunchRequest)> each) = 0;
  // A picture of `area` (CSS pixels of the viewport) saved where the user
  // picks, offered under `name`; the saved file's path, or none when the user
  // cancelled.
  virtual void save_stage_picture(ui::Rect area, const std::string& name,
                                  std::function<void(HostResult<std::optional<std::string>>)> done) = 0;
  // The same picture on the clipboard.
  virtual void copy_stage_picture(ui::Rect area, std::function<void(HostResult<Done>)> done) = 0;
  // Tells the host what the stage shows and whether the info panel does, so
  // that a restart after a failure can name the input and keep the panel.
  // Nothing is answered.
  virtual void report_view_state(const std::optional<std::string>& input, bool info_shown) = 0;
};

}  // namespace velkor::platform
