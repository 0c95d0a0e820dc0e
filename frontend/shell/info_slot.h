#pragma once
// The shell's side slot: the info panel, in its scroll region, describing the
// inscription of the info record.

#include <functional>
#include <optional>
#include <string>

#include "ui/component.h"

namespace velkor::shell {

struct InfoSlotProps {
  std::optional<std::string> id;
  std::optional<std::string> specId;
  // Learns the inscription number of what the panel describes; made once by the shell.
  std::function<void(std::optional<double>)> number_shown;
};

// Drawn again only when the record names another inscription: the shell redraws for every key typed into the
// search field, and the panel's tree of the record can be large.
class InfoSlot : public ui::View<InfoSlotProps> {
 public:
  ui::Element render() override;

 protected:
  bool should_update(const InfoSlotProps& old) const override;
};

}  // namespace velkor::shell
