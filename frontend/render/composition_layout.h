#pragma once
// One composition in a square: the root behind, a trait label, and a frame per filled slot.

#include <optional>

#include "core/js_value.h"
#include "ui/component.h"

namespace velkor::render {

struct CompositionLayoutProps {
  // A content-composition record, or {rootId, items} built by the caller;
  // items may be texts or records with id and slot fields.
  js::Json info;
  double size = 0;
  bool isPreview = false;
};

class CompositionLayout : public ui::View<CompositionLayoutProps> {
 public:
  ui::Element render() override;
  void mounted() override;

 protected:
  void props_changed(const CompositionLayoutProps& old) override;

 private:
  void load();

  std::optional<js::Json> fetched_spec_;
};

}  // namespace velkor::render
