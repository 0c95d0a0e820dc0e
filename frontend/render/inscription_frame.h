#pragma once
// One inscription's own web content in a sandboxed frame on the API origin.

#include <string>
#include <string_view>

#include "ui/component.h"

namespace velkor::render {

// The value of a frame's sandbox attribute.
enum class SandboxPolicy { Full, ScriptsOnly };

std::string_view sandbox_value(SandboxPolicy policy);

struct InscriptionFrameProps {
  std::string id;
  double size = 0;
};

class InscriptionFrame : public ui::View<InscriptionFrameProps> {
 public:
  ui::Element render() override;
};

}  // namespace velkor::render
