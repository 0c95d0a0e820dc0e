#pragma once
// A book on the runtime canvas: a cover that opens and pages that turn, each
// page showing one child. Only a window of pages around the current one is drawn.

#include <optional>
#include <vector>

#include "render/album_stepping.h"
#include "render/runtime_child.h"
#include "render/runtime_props.h"
#include "ui/component.h"

namespace velkor::render {

class AlbumRuntime : public ui::View<RuntimeProps> {
 public:
  ui::Element render() override;

 protected:
  void props_changed(const RuntimeProps& old) override;

 private:
  const std::vector<RuntimeChild>& children();
  void step(int direction);
  void toggle_cover();

  std::optional<std::vector<RuntimeChild>> children_;  // rebuilt when the props change
  AlbumState state_;
};

}  // namespace velkor::render
