#pragma once
// An inscription looked up as a composition: its layout when it is one, else its plain frame.

#include <optional>
#include <string>

#include "model/content_composition.h"
#include "ui/component.h"

namespace velkor::render {

struct CompositionViewProps {
  std::string id;
  double size = 0;
  bool isPreview = false;  // handed on; nothing drawn depends on it
};

class CompositionView : public ui::View<CompositionViewProps> {
 public:
  ui::Element render() override;
  void created() override;

 protected:
  void props_changed(const CompositionViewProps& old) override;

 private:
  void load();

  std::optional<model::ContentComposition> record_;
  ui::LoadSequence loads_;
};

}  // namespace velkor::render
