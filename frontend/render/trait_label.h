#pragma once
// The printed label of a case over a layout: identity lines and TraitScore, rank and state.

#include <optional>
#include <string>

#include "core/js_value.h"
#include "ui/component.h"

namespace velkor::render {

// A rectangle in layout units.
struct LabelArea {
  double x = 0, y = 0, w = 0, h = 0;
};

struct TraitLabelProps {
  std::string inscriptionId;
  std::optional<LabelArea> area;
  std::optional<double> layoutW;
  std::optional<double> layoutH;
  double renderSize = 800;
  std::optional<std::string> templateId;
};

class TraitLabel : public ui::View<TraitLabelProps> {
 public:
  ui::Element render() override;
  void mounted() override;

 protected:
  void props_changed(const TraitLabelProps& old) override;

 private:
  void load();

  std::optional<js::Json> summary_;
};

}  // namespace velkor::render
