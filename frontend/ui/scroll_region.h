#pragma once
// A box that scrolls its content: keyboard users reach it with Tab and scroll
// it with the keys, and hear its name when it takes the focus.

#include <string>
#include <utility>

#include "ui/element.h"

namespace velkor::ui {

inline Element scroll_region(Element box, std::string name) {
  return std::move(box).attr("tabindex", "0").attr("role", "region").attr("aria-label", std::move(name));
}

}  // namespace velkor::ui
