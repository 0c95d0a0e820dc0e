/*
 * Implements the platform seams in memory, with outcomes a test steers through public fields.
 * ScriptedHost logs an operation when it is called, then hands the reply to answer(), which runs
 * it at once or queues it. Such a reply reads the failure flags when it runs, so a test can still
 * change the outcome of a held call. TestWindow has a clock of its own: timers run only from
 * advance() or run_next_task().
 */
#include "testing/fake_platform.h"

#include "core/js_value.h"

namespace velkor::testkit {

std::optional<std::string> MemoryStore::get(std::string_view key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

void MemoryStore::set(std::string_view key, std::string_view value) { entries_[std::string(key)] = value; }

// An absent key is ignored. The entry is erased by iterator because std::map takes a string_view
// key for erase only from C++23 on.
void MemoryStore::remove(std::string_view key) {
  if (auto it = entries_.find(key); it != entries_.end()) entries_.erase(it);
}

void TestAddress::replace(const std::string& path_and_query) {
  replacements_.push_back(path_and_query);
  // "/view?a=1" gives the path "/view" and the query "a=1". Without a question mark, npos makes
  // substr take the whole text as path, and the old query is cleared.
  auto mark = path_and_query.find('?');
  path_ = path_and_query.substr(0, mark);
  query_ = mark == std::string::npos ? std::string() : path_and_query.substr(mark + 1);
}

// The hold flag counts at the moment of the call: clearing it later does not release what is
// queued, and a new reply then overtakes the held ones.
void ScriptedHost::answer(std::function<void()> reply) {
  if (hold) {
    queue_.push_back(std::move(reply));
  } else {
    reply();
  }
}

// Needs a held reply, since front() on an empty deque is undefined. The reply leaves the queue
// before it runs, because it may make another call that queues or releases replies itself.
void ScriptedHost::release_one() {
  auto reply = std::move(queue_.front());
  queue_.pop_front();
  reply();
}

// Also drains replies queued meanwhile: a maximize requested by the answer to is_maximized is
// released in the same call.
void ScriptedHost::release_all() {
  while (!queue_.empty()) release_one();
}

namespace {

platform::HostFailure unreachable() { return {"The desktop host is not available"}; }

}  // namespace

void ScriptedHost::minimize(std::function<void(platform::HostResult<platform::Done>)> done) {
  calls.emplace_back(protocol::Minimize::method);
  answer([this, done] {
    // An unavailable host takes precedence over a scripted refusal when both are set.
    if (!available || fail_window_operations)
      return done(available ? platform::HostFailure{"minimize refused"} : unreachable());
    done(platform::Done{});
  });
}

void ScriptedHost::is_maximized(std::function<void(platform::HostResult<bool>)> done) {
  calls.emplace_back(protocol::IsMaximized::method);
  answer([this, done] {
    if (!available || fail_window_operations)
      return done(available ? platform::HostFailure{"query refused"} : unreachable());
    done(maximized);
  });
}

void ScriptedHost::maximize(std::function<void(platform::HostResult<platform::Done>)> done) {
  calls.emplace_back(protocol::Maximize::method);
  answer([this, done] {
    if (!available || fail_window_operations)
      return done(available ? platform::HostFailure{"maximize refused"} : unreachable());
    // The state changes with the reply, not with the call, so a held or refused request leaves it
    // as it was.
    maximized = true;
    done(platform::Done{});
  });
}

void ScriptedHost::unmaximize(std::function<void(platform::HostResult<platform::Done>)> done) {
  calls.emplace_back(protocol::Unmaximize::method);
  answer([this, done] {
    if (!available || fail_window_operations)
      return done(available ? platform::HostFailure{"unmaximize refused"} : unreachable());
    maximized = false;
    done(platform::Done{});
  });
}

void ScriptedHost::read_token(const platform::TokenQuery& query,
                              std::function<void(platform::HostResult<std::optional<std::string>>)> done) {
  calls.emplace_back(protocol::ReadToken::method);
  token_queries.push_back(query.origin + (query.saved ? " saved" : ""));
  answer([this, query, done] {
    if (!available || fail_token_operations)
      return done(available ? platform::HostFailure{"keyring locked"} : unreachable());
    // With a token but no origin, a saved query from A binds it to A, and a later query from B
    // gets nothing. An unsaved query binds nothing and gets nothing either, as an empty optional
    // equals no string.
    if (stored_token && !stored_origin && query.saved) stored_origin = query.origin;
    done(stored_origin == query.origin ? stored_token : std::nullopt);
  });
}

void ScriptedHost::store_token(std::optional<platform::BoundToken> token,
                               std::function<void(platform::HostResult<platform::Done>)> done) {
  calls.emplace_back(token ? protocol::StoreToken::method : "removeToken");
  answer([this, token = std::move(token), done] {
    if (!available || fail_token_operations)
      return done(available ? platform::HostFailure{"keyring locked"} : unreachable());
    stored_token = token ? std::optional<std::string>(token->token) : std::nullopt;
    stored_origin = token ? std::optional<std::string>(token->origin) : std::nullopt;
    // The watcher runs after both fields are updated and before done, so a read it makes at once
    // already meets the new token.
    tokens_changed();
    done(platform::Done{});
  });
}

void ScriptedHost::take_launch_requests(std::function<void(platform::LaunchRequest)> each) {
  // Outside the host the request is neither logged nor answered, and the listener is not kept.
  if (!available) return;
  calls.emplace_back(protocol::TakeLaunchRequest::method);
  launch_listener_ = std::move(each);
  answer([this] {
    launch_listener_(start_launch);
    // Set only after the listener has returned, so the first request always comes before any later
    // start.
    first_launch_answered_ = true;
  });
}

void ScriptedHost::report_view_state(const std::optional<std::string>& input, bool info_shown) {
  if (available) view_reports.push_back(input.value_or("none") + (info_shown ? "|info" : "|no info"));
}

void ScriptedHost::launch(platform::LaunchRequest later) {
  // A start that comes before the first answer is dropped, not queued; the flag also guarantees
  // that a listener was stored.
  if (first_launch_answered_) launch_listener_(std::move(later));
}

namespace {

std::string area_text(const ui::Rect& area) {
  return js::number_text(area.x) + "," + js::number_text(area.y) + "," + js::number_text(area.width) + "," +
         js::number_text(area.height);
}

}  // namespace

void ScriptedHost::save_stage_picture(ui::Rect area, const std::string& name,
                                      std::function<void(platform::HostResult<std::optional<std::string>>)> done) {
  calls.emplace_back(protocol::SaveStagePicture::method);
  // Recorded at the request, so refused and held pictures are listed too.
  pictures.push_back(area_text(area) + "|" + name);
  answer([this, done] {
    if (!available || fail_pictures) return done(available ? platform::HostFailure{"snapshot failed"} : unreachable());
    done(saved_picture_path);
  });
}

void ScriptedHost::copy_stage_picture(ui::Rect area, std::function<void(platform::HostResult<platform::Done>)> done) {
  calls.emplace_back(protocol::CopyStagePicture::method);
  pictures.push_back(area_text(area));
  answer([this, done] {
    if (!available || fail_pictures) return done(available ? platform::HostFailure{"snapshot failed"} : unreachable());
    done(platform::Done{});
  });
}

void TestWindow::resize(double width, double height) {
  // The size goes first, so that a listener asking for viewport() gets the new one.
  size = {width, height};
  if (listener_) listener_();
}

void TestWindow::after(int milliseconds, std::function<void()> callback) {
  // Keyed by due time: 100 ms asked for at 50 is due at 150. Timers due at the same time keep the
  // order in which they were added.
  timers_.emplace(now_ + milliseconds, std::move(callback));
}

void TestWindow::copy_text(const std::string& text, std::function<void(bool)> done) {
  if (!clipboard_refuses) clipboard.push_back(text);
  if (done) done(!clipboard_refuses);
}

bool TestWindow::press(platform::KeyPress press) { return key_listener_ && key_listener_(press); }

void TestWindow::navigation_button(platform::NavigationButton button) {
  if (button_listener_) button_listener_(button);
}

void TestWindow::advance(int milliseconds) {
  // The clock jumps to the end before any timer runs. Advancing 100 from 0, a callback that asks
  // for 10 more is due at 110 and waits, while one asking for 0 still runs in this loop.
  now_ += milliseconds;
  while (run_next_task()) {
  }
}

bool TestWindow::run_next_task() {
  if (timers_.empty() || timers_.begin()->first > now_) return false;
  // Taken out of the map before the call, so that a callback which runs further tasks does not
  // meet itself again.
  auto callback = std::move(timers_.begin()->second);
  timers_.erase(timers_.begin());
  callback();
  return true;
}

}  // namespace velkor::testkit
