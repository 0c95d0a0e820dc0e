#pragma once
// Every answer the sample API knows, keyed by resource and identifier. Filled once at
// start (files, then builders) and read-only afterwards, so request threads share it freely.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "common/error_or.h"
#include "reply.h"

namespace velkor::viewer_api {

enum class Resource {
  Resolve,
  ContentInfo,
  ContentSpec,
  ContentSummary,
  ContentComposition,
  ContentOffsets,
  Output,
  CollectionMeta,
  Frame,
  Raw,
  Base,
  Children,
};

// A short name for messages and listings ("content-info").
std::string_view resource_name(Resource resource);

class FixtureSet {
 public:
  // Fails when the key already has an answer: one fixture never silently shadows another.
  [[nodiscard]] Status add(Resource resource, std::string key, Reply reply);
  // `key` answers whatever `target` answers (a resolve input that means the same as another).
  [[nodiscard]] Status add_alias(Resource resource, std::string key, std::string target);
  bool contains(Resource resource, std::string_view key) const;

  // Follows aliases; none for an unknown key or a broken alias chain.
  const Reply* find(Resource resource, std::string_view key) const;

  // The first alias whose chain ends nowhere, as a failure to report at start.
  Status broken_alias() const;

  // Keys with an answer for a resource, sorted.
  std::vector<std::string> keys(Resource resource) const;

 private:
  struct Alias {
    std::string target;
  };
  using Entry = std::variant<Reply, Alias>;
  using Key = std::pair<Resource, std::string>;

  Status insert(Resource resource, std::string key, Entry entry);

  std::map<Key, Entry> entries_;
};

}  // namespace velkor::viewer_api
