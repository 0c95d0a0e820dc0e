#pragma once
// One composition in a square: the root behind (its frame, or its case
// surface), a trait label, and a frame for each slot that has an item.

#include <optional>

#include "model/content_composition.h"
#include "ui/component.h"

namespace velkor::render {

struct CompositionLayoutProps {
  // A content-composition record, or its root and items built by the caller.
  model::ContentComposition info;
  double size = 0;
  bool isPreview = false;  // handed on; nothing drawn depends on it
};

class CompositionLayout : public ui::View<CompositionLayoutProps> {
 public:
  ui::Element render() override;
  void created() override;

 protected:
  void props_changed(const CompositionLayoutProps& old) override;

 private:
  void load();

  std::optional<model::SpecRecord> fetched_spec_;
  ui::LoadSequence loads_;
};

}  // namespace velkor::render
