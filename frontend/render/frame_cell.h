#pragma once
// A positioned cell holding one inscription's frame, as grids and slot layouts
// place them.

#include <string>

#include "api/api_client.h"
#include "ui/element.h"

namespace velkor::render {

// Left, top, width and height as CSS lengths.
struct CellPlacement {
  std::string left;
  std::string top;
  std::string width;
  std::string height;
};

ui::Element frame_cell(const api::ApiClient& api, const std::string& id, std::string key, std::string cls,
                       const CellPlacement& placement);

}  // namespace velkor::render
