#pragma once
// What the viewer reports upwards about what it shows: the focused
// inscription, the root whose spec governs it, and the inscriptions with
// their offsets inside the output.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velkor::model {

struct InfoEntry {
  std::string id;
  std::optional<double> offset;  // none stands for null

  bool operator==(const InfoEntry&) const = default;
};

struct InfoRecord {
  std::optional<std::string> id;
  std::optional<std::string> specId;
  std::vector<InfoEntry> contents;

  bool operator==(const InfoRecord&) const = default;
};

using InfoCallback = std::function<void(const InfoRecord&)>;

}  // namespace velkor::model
