#pragma once
// The list under the stage: one row per inscription of the output, with its offset, its id and a copy button.

#include <vector>

#include "model/info_record.h"
#include "ui/component.h"

namespace velkor::shell {

struct OffsetListProps {
  std::vector<model::InfoEntry> contents;
};

// An output can hold hundreds of inscriptions: the rows are drawn again only when the entries change.
class OffsetList : public ui::View<OffsetListProps> {
 public:
  ui::Element render() override;

 protected:
  bool should_update(const OffsetListProps& old) const override;
};

}  // namespace velkor::shell
