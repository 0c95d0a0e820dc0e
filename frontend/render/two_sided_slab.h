#pragma once
// Two views as the faces of a thin slab that turns about its vertical axis:
// drag to rotate, click to flip.
//
// The rotation is the view's own state. To keep it while the faces or the
// size change, draw the slab with the same key in the same place (for example
// view<TwoSidedSlab>(props, "slab") as the only content child in both modes),
// so the reconciler keeps this instance and only hands it new props.

#include <optional>

#include "ui/component.h"

namespace velkor::render {

struct TwoSidedSlabProps {
  ui::Element front;  // laid out as a square of `size`
  ui::Element back;
  double size = 0;
};

class TwoSidedSlab : public ui::View<TwoSidedSlabProps> {
 public:
  ui::Element render() override;
  void mounted() override { show_rotation(); }
  void updated() override { show_rotation(); }

 private:
  struct Drag {
    double x = 0;         // client x at pressing
    double rotation = 0;  // rotation at pressing
  };

  void press(ui::Event& event);
  void move(ui::Event& event);
  void release(ui::Event& event);
  void cancel();
  void show_rotation();

  double rotation_ = 0;  // degrees; never wrapped into one turn
  std::optional<Drag> drag_;
  ui::Ref rotor_;
  ui::Ref hit_area_;
};

}  // namespace velkor::render
