#pragma once
// The side panel describing one inscription: content info, on-chain data and spec.

#include <optional>
#include <string>

#include "ui/component.h"

namespace velkor::shell {

struct ContentInfoPanelProps {
  std::optional<std::string> id;
  std::optional<std::string> specId;
};

class ContentInfoPanel : public ui::View<ContentInfoPanelProps> {
 public:
  ui::Element render() override;
};

}  // namespace velkor::shell
