#pragma once
// The printed label of a case over a layout: identity lines and TraitScore, rank and state.

#include <optional>
#include <string>

#include "model/content_summary.h"
#include "render/label_geometry.h"
#include "ui/component.h"

namespace velkor::render {

struct TraitLabelProps {
  std::string inscriptionId;
  std::optional<LabelArea> area;  // layout units
  std::optional<double> layoutW;
  std::optional<double> layoutH;
  double renderSize = 800;
  std::optional<std::string> templateId;
};

class TraitLabel : public ui::View<TraitLabelProps> {
 public:
  ui::Element render() override;
  void created() override;

 protected:
  void props_changed(const TraitLabelProps& old) override;

 private:
  void load();

  std::optional<model::ContentSummary> summary_;
  ui::LoadSequence loads_;
};

}  // namespace velkor::render
