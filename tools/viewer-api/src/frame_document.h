#pragma once
// The stand-in content of an inscription: a square in a colour of its own with its label,
// so that every frame in a screenshot can be told apart.

#include <string>
#include <string_view>

namespace velkor::viewer_api {

// A small HTML document holding one SVG square; the colour follows from `id`.
std::string frame_document(std::string_view id, std::string_view label);

}  // namespace velkor::viewer_api
