#pragma once
// The document address's query as an ordered list of name/value pairs, read
// and written as application/x-www-form-urlencoded.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velkor::viewer {

class QueryParameters {
 public:
  static QueryParameters parse(std::string_view query);  // without the leading "?"

  // The first value of `name`; none when absent.
  std::optional<std::string> get(std::string_view name) const;
  void remove(std::string_view name);
  void append(std::string name, std::string value);
  std::string serialize() const;

 private:
  std::vector<std::pair<std::string, std::string>> pairs_;
};

}  // namespace velkor::viewer
