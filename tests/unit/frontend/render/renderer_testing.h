#pragma once
// What the renderer view tests share: an app on the in-memory document and
// the addresses the default provider gives the sample ids.

#include <string>
#include <vector>

#include "testing/test_app.h"

namespace velkor::testkit {

inline const std::string root_id = "6fb976ab49dcec017f1e201e84395983204ae1a7c2abf7ced0a85d692e442799i0";
inline const std::string item_a = "2cc8fdd1fdd7bb53a1bf93e93098bc761bd4cc79845607039071254666ecfdd3i0";
inline const std::string item_b = "2cc8fdd1fdd7bb53a1bf93e93098bc761bd4cc79845607039071254666ecfdd3i1";
inline const std::string item_c = "2cc8fdd1fdd7bb53a1bf93e93098bc761bd4cc79845607039071254666ecfdd3i2";

inline std::string frame_address(const std::string& id) {
  return "https://velkor.io/api/inscription/" + id + "?viewer=1&embed=1";
}

inline constexpr const char* full_sandbox = "allow-scripts allow-same-origin allow-popups allow-forms";

struct RendererApp : TestApp {
  std::vector<ui::NodeId> frames() const { return dom.by_tag("iframe"); }
  std::string attribute(ui::NodeId node, std::string_view name) const { return dom.attribute(node, name).value_or(""); }
  // The frame titles in document order: which inscriptions are shown.
  std::vector<std::string> frame_titles() const {
    std::vector<std::string> titles;
    for (auto frame : frames()) titles.push_back(attribute(frame, "title"));
    return titles;
  }
  // Completes the open request whose address contains `part`, then redraws.
  void answer(std::string_view part, int status, std::string body) {
    transport.respond(part, status, std::move(body));
    flush();
  }
};

}  // namespace velkor::testkit
