#pragma once
#include "ui/component.h"
namespace velkor::shell {
struct ShellProps {};
class ViewerShell : public ui::View<ShellProps> {
 public:
  ui::Element render() override;
};
}  // namespace velkor::shell
