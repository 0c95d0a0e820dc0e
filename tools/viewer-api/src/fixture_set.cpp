/*
 * Stores replies and aliases in one ordered map keyed by resource and name. Both ways of adding
 * end in insert, which refuses a key that is already taken, and find follows aliases from name to
 * name until it meets a reply. An alias stays within its own resource, because find changes only
 * the name while it follows the chain.
 */
#include "fixture_set.h"

namespace velkor::viewer_api {
namespace {

// Alias chains are short; a longer one is a loop.
constexpr int max_alias_hops = 8;

}  // namespace

std::string_view resource_name(Resource resource) {
  switch (resource) {
    case Resource::Resolve: return "resolve";
    case Resource::ContentInfo: return "content-info";
    case Resource::ContentSpec: return "content-spec";
    case Resource::ContentSummary: return "content-summary";
    case Resource::ContentComposition: return "content-composition";
    case Resource::ContentOffsets: return "content-offsets";
    case Resource::Output: return "output";
    case Resource::CollectionMeta: return "collection-meta";
    case Resource::Frame: return "frame";
    case Resource::Raw: return "raw";
    case Resource::Base: return "base";
    case Resource::Children: return "children";
  }
  return "unknown";
}

Status FixtureSet::add(Resource resource, std::string key, Reply reply) {
  return insert(resource, std::move(key), std::move(reply));
}

Status FixtureSet::add_alias(Resource resource, std::string key, std::string target) {
  return insert(resource, std::move(key), Alias{std::move(target)});
}

Status FixtureSet::insert(Resource resource, std::string key, Entry entry) {
  // try_emplace leaves an existing entry untouched. The key is copied into the map, not moved,
  // because the error message below still needs it.
  const auto [place, added] = entries_.try_emplace({resource, key}, std::move(entry));
  if (added) return success();
  return Error{std::string(resource_name(resource)) + " \"" + key + "\" is defined twice"};
}

bool FixtureSet::contains(Resource resource, std::string_view key) const {
  // True for an alias as well, even if its target has no answer; only find follows it.
  return entries_.contains({resource, std::string(key)});
}

const Reply* FixtureSet::find(Resource resource, std::string_view key) const {
  std::string current(key);
  // Nine lookups at most, enough for eight aliases and the reply behind them. If a points to b and
  // b back to a, the loop runs out and the result is null.
  for (int hop = 0; hop <= max_alias_hops; ++hop) {
    const auto found = entries_.find({resource, current});
    if (found == entries_.end()) return nullptr;
    // Points into the map, so it is valid as long as the set is; adding other entries does not
    // move it.
    if (const auto* reply = std::get_if<Reply>(&found->second)) return reply;
    current = std::get<Alias>(found->second).target;
  }
  return nullptr;
}

Status FixtureSet::broken_alias() const {
  for (const auto& [key, entry] : entries_) {
    const auto* alias = std::get_if<Alias>(&entry);
    // Runs the same search a request would, so a missing target, a loop and a chain that is too
    // long are all reported. The message names the alias's direct target, even if the chain breaks
    // further on.
    if (alias && !find(key.first, key.second)) {
      return Error{std::string(resource_name(key.first)) + " \"" + key.second + "\" is the same as \"" + alias->target +
                   "\", which has no answer"};
    }
  }
  return success();
}

std::vector<std::string> FixtureSet::keys(Resource resource) const {
  std::vector<std::string> result;
  // The map is ordered by resource and then name, so the names come out sorted without a further
  // step. Aliases are included.
  for (const auto& [key, entry] : entries_) {
    if (key.first == resource) result.push_back(key.second);
  }
  return result;
}

}  // namespace velkor::viewer_api
