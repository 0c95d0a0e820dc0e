#pragma once
// A small button that puts a text on the clipboard and says "Copied" for a
// moment afterwards.

#include <string>

#include "ui/component.h"

namespace velkor::shell {

struct CopyButtonProps {
  std::string text;
  std::string title = "Copy";
  std::string label = "Copy";  // what the button says until it has copied
  // What a screen reader says, holding the label's words for those who speak
  // to the button by them; empty: the title, which holds them.
  std::string name;
};

class CopyButton : public ui::View<CopyButtonProps> {
 public:
  ui::Element render() override;

 private:
  void copy();
  std::string accessible_name() const;

  bool copied_ = false;
  ui::LoadSequence copies_;
};

}  // namespace velkor::shell
