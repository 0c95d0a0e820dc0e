#pragma once
// Events as a user's actions fire them, dispatched into the in-memory document.

#include <string>

#include "platform/memory_dom.h"

namespace velkor::testkit {

void click(platform::MemoryDom& dom, ui::NodeId target);
// Sets the value and fires "input".
void type_into(platform::MemoryDom& dom, ui::NodeId input, std::string value);
// Sets the value and the checked state and fires "change".
void change(platform::MemoryDom& dom, ui::NodeId control, std::string value, bool checked = false);
void submit(platform::MemoryDom& dom, ui::NodeId form);

}  // namespace velkor::testkit
