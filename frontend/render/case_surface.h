#pragma once
// A case printed from its inscription's markup: stacked image layers, footer and serial.

#include <optional>
#include <string>
#include <vector>

#include "ui/component.h"

namespace velkor::render {

struct CaseSurfaceProps {
  std::string id;
  double size = 0;
};

struct Surface {
  std::vector<std::string> layers;  // bottom layer first, never empty
  std::optional<std::string> footer;
  std::optional<std::string> serial;
};

class CaseSurface : public ui::View<CaseSurfaceProps> {
 public:
  ui::Element render() override;
  void mounted() override;

 protected:
  void props_changed(const CaseSurfaceProps& old) override;

 private:
  void load();

  std::optional<Surface> surface_;
};

}  // namespace velkor::render
