#pragma once
// The stage: the empty view, the restart notice, or the controller of the
// active input with the offsets of the record it reported.

#include <optional>
#include <string>
#include <vector>

#include "model/info_record.h"
#include "ui/component.h"

namespace velkor::shell {

// Where the shell keeps hold of the stage's nodes, for its pictures.
struct StageNodes {
  ui::Ref stage;
  ui::Ref frame;  // its first child is the controller's drawing
};

struct StageProps {
  double size = 500;
  std::string active_input;
  int reload_count = 0;
  bool runtime_enabled = false;
  std::optional<std::string> restart_notice;  // shown until the first input
  std::vector<model::InfoEntry> contents;     // of the shell's info record
  // Both made once by the shell, so that they never tell one drawing from the next.
  model::InfoCallback onInfoChange;
  StageNodes* nodes = nullptr;
};

// The controller and its frames are the costliest drawing of the document: the
// stage is drawn again only when what it shows changes, not when the shell
// redraws for a key typed into the search field.
class Stage : public ui::View<StageProps> {
 public:
  ui::Element render() override;

 protected:
  bool should_update(const StageProps& old) const override;
};

}  // namespace velkor::shell
