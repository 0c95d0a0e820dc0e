/*
 * Sends a ui::Event holding only the fields that the input needs straight to the given node, so
 * the caller picks the target and has to flush the app afterwards to see redraws.
 */
#pragma once
// Pointer and wheel input for the runtime views' tests.

#include <string>

#include "platform/memory_dom.h"

namespace velkor::testkit {

inline void pointer(platform::MemoryDom& dom, ui::NodeId target, std::string type, double x, double y, int id = 1) {
  ui::Event event;
  event.type = std::move(type);
  event.client_x = x;
  event.client_y = y;
  event.pointer_id = id;
  dom.dispatch(target, event);
}

inline void wheel(platform::MemoryDom& dom, ui::NodeId target, double delta_y, double delta_x = 0) {
  ui::Event event;
  event.type = "wheel";
  event.delta_x = delta_x;
  event.delta_y = delta_y;
  dom.dispatch(target, event);
}

}  // namespace velkor::testkit
