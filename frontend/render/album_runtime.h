#pragma once
// A book on the runtime canvas: a cover that opens and pages that turn, each
// page showing one child. Only a window of pages around the current one is drawn.

#include <optional>
#include <vector>

#include "render/album_stepping.h"
#include "render/runtime_child.h"
#include "render/runtime_props.h"
#include "services/arrow_keys.h"
#include "ui/component.h"

namespace velkor::render {

class AlbumRuntime : public ui::View<RuntimeProps> {
 public:
  ui::Element render() override;
  void mounted() override { claim_arrow_keys(); }
  void updated() override { claim_arrow_keys(); }

 protected:
  void props_changed(const RuntimeProps& old) override;

 private:
  const std::vector<RuntimeChild>& children();
  void step(int direction);
  void toggle_cover();
  // The page arrows, while the album is open.
  void claim_arrow_keys();

  std::optional<std::vector<RuntimeChild>> children_;  // rebuilt when the props change
  AlbumState state_;
  std::optional<ArrowKeys::Claim> arrow_keys_;
};

}  // namespace velkor::render
