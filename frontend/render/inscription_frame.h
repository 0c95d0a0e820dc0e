#pragma once
// One inscription's own web content in a fully sandboxed frame on the API origin.

#include <string>

#include "ui/component.h"

namespace velkor::render {

struct InscriptionFrameProps {
  std::string id;
  double size = 0;
};

class InscriptionFrame : public ui::View<InscriptionFrameProps> {
 public:
  ui::Element render() override;
};

}  // namespace velkor::render
