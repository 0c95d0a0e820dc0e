#pragma once
// The operations the desktop host offers the document: four on its window,
// two on the stored API token, the program's start requests, pictures of the
// stage and the view's state. Each completes later; outside the host every operation fails at
// once.

#include <functional>
#include <optional>
#include <string>

#include "common/host_protocol.h"
#include "ui/dom.h"

namespace velkor::platform {

using protocol::BoundToken;
using protocol::Done;
using protocol::HostFailure;
using protocol::LaunchRequest;
using protocol::Restart;
using protocol::TokenQuery;

template <class T>
using HostResult = ErrorOr<T, HostFailure>;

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
  // Runs `changed` each time the host's stored tokens change, whoever stored them; replaces the one given
  // before. Never outside the host.
  virtual void watch_tokens(std::function<void()> changed) = 0;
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
