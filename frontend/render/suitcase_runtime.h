#pragma once
// A suitcase on the runtime canvas: the children stacked in storage columns,
// a lid that the user drags open about its hinge, and on the inside of the
// lid a scrolling shelf that shows each child large. Only a window of shelf
// cards exists at a time, since each card holds a full child view. The shelf
// is built once and hidden while the lid is below the shelf threshold, so
// that a drag across the threshold stays within a frame.

#include <optional>
#include <string>
#include <vector>

#include "model/suitcase_parameters.h"
#include "render/lid_angle.h"
#include "render/runtime_child.h"
#include "render/runtime_props.h"
#include "services/arrow_keys.h"
#include "ui/component.h"

namespace velkor::render {

class SuitcaseRuntime : public ui::View<RuntimeProps> {
 public:
  ui::Element render() override;
  void mounted() override { show_lid(); }
  void updated() override { show_lid(); }

 protected:
  void props_changed(const RuntimeProps& old) override;

 private:
  struct Drag {
    int pointer_id = 0;
    double y = 0;  // last client y
  };

  const std::vector<RuntimeChild>& children();
  ui::Element lid();
  ui::Element shelf();
  ui::Element shelf_card(const RuntimeChild& child, std::size_t position) const;
  ui::Element shelf_button(int direction);
  ui::Element drag_overlay();

  void press(const ui::Event& event);
  void move(const ui::Event& event);
  void finish(const ui::Event& event);
  void scrolled();
  void turn_lid(LidState next);
  bool shelf_shown(const LidState& lid) const;
  void show_lid();
  void show_lid_angle();
  void show_shelf();
  void forget_shelf_scroll();
  void scroll_shelf(int direction);

  model::SuitcaseParameters parameters_;               // as read at the latest drawing
  std::optional<std::vector<RuntimeChild>> children_;  // rebuilt when the props change
  std::optional<LidState> lid_;                        // starts at the closed angle of the first drawing
  double scroll_ = 0;                                  // the shelf's horizontal scroll offset, as last reported
  std::optional<Drag> drag_;
  ui::Ref lid_node_;
  ui::Ref overlay_;
  ui::Ref shelf_;
  std::optional<ArrowKeys::Claim> arrow_keys_;  // the shelf's arrows, while the shelf is shown
};

}  // namespace velkor::render
