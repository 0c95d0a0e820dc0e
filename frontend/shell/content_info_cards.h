#pragma once
// The three cards of the info panel, drawn from what the panel holds.

#include <optional>
#include <string>

#include "model/content_info.h"
#include "ui/element.h"

namespace velkor::shell {

struct InfoCardsModel {
  std::string inscription_key;
  std::string spec_key;
  const model::ContentInfo* info = nullptr;          // the content-info record, when one is held
  const model::SpecWrapper* spec_wrapper = nullptr;  // the content-spec wrapper the third card describes
  bool loading = false;
  std::optional<std::string> error;
};

ui::Element content_info_cards(const InfoCardsModel& model);

}  // namespace velkor::shell
