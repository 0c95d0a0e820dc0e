/*
 * Writes the keys section by section, in the order of the resources listed in the loop; within a
 * section they are sorted, as the set returns them.
 */
#include "fixture_listing.h"

namespace velkor::viewer_api {

std::string list_fixtures(const FixtureSet& fixtures) {
  std::string listing;
  for (const Resource resource :
       {Resource::Resolve, Resource::ContentInfo, Resource::ContentSpec, Resource::ContentSummary,
        Resource::ContentComposition, Resource::CollectionMeta, Resource::Output, Resource::ContentOffsets,
        Resource::Frame, Resource::Raw, Resource::Base}) {
    // The heading is written even when no keys follow.
    listing += std::string(resource_name(resource)) + ":\n";
    for (const auto& key : fixtures.keys(resource)) listing += "  " + key + "\n";
  }
  return listing;
}

}  // namespace velkor::viewer_api
