#pragma once
// The collection-meta body, read once where it arrives: what a case back prints of its collection.

#include <string>
#include <vector>

#include "core/js_value.h"

namespace velkor::model {

struct CollectionMeta {
  js::Json collectionName;          // `collection.name`, the JSON shown unchanged; null where absent
  js::Json itemName;                // `item.name`, the same way
  std::vector<std::string> traits;  // each of `traits` as "<type>: <value>", absent parts empty

  bool operator==(const CollectionMeta&) const = default;
};

CollectionMeta read_collection_meta(const js::Json& body);

}  // namespace velkor::model
