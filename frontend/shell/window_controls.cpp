/*
 * Forwards the toolbar's minimize and maximize buttons to the host bridge and handles the replies
 * in callbacks. Toggling takes two round trips, a query and then the opposite operation, and a
 * failure of either ends the chain with a console message.
 */
#include "shell/window_controls.h"

#include <utility>

namespace velkor::shell {

void minimize_window(Services& services) {
  services.host.minimize([&window = services.window](platform::HostResult<platform::Done> result) {
    if (!result) window.console_error("Unable to minimize window", result.error().description);
  });
}

void toggle_maximize_window(Services& services, std::function<void(bool maximized)> shown) {
  auto report = [&window = services.window](const platform::HostFailure& failure) {
    window.console_error("Unable to toggle maximize state", failure.description);
  };
  services.host.is_maximized([&services, report, shown = std::move(shown)](platform::HostResult<bool> answer) {
    if (!answer) return report(answer.error());
    bool now_maximized = answer.value();
    // The target is fixed by the query's answer: true leads to unmaximize and shown(false).
    auto settle = [report, shown, target = !now_maximized](platform::HostResult<platform::Done> result) {
      if (!result) return report(result.error());
      shown(target);
    };
    if (now_maximized) {
      services.host.unmaximize(settle);
    } else {
      services.host.maximize(settle);
    }
  });
}

}  // namespace velkor::shell
