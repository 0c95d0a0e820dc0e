#pragma once
// A case printed from its inscription's markup: stacked image layers, footer
// and serial on a 1726-unit canvas scaled to `size`.

#include <optional>
#include <string>

#include "render/case_markup.h"
#include "ui/component.h"

namespace velkor::render {

struct CaseSurfaceProps {
  std::string id;
  double size = 0;
};

class CaseSurface : public ui::View<CaseSurfaceProps> {
 public:
  ui::Element render() override;
  void created() override;

 protected:
  void props_changed(const CaseSurfaceProps& old) override;

 private:
  void load();

  std::optional<Surface> surface_;
  ui::LoadSequence loads_;
};

}  // namespace velkor::render
