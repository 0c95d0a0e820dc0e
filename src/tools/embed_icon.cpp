// Build tool: decodes the window icon into RGBA pixels compiled into the host.
// Usage: velkor-embed-icon <icon.png> <side> <output.cpp>

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/generated_source.h"

namespace {

std::vector<unsigned char> rgba_pixels(const char* file, int side) {
  GError* error = nullptr;
  GdkPixbuf* decoded = gdk_pixbuf_new_from_file(file, &error);
  if (!decoded) {
    std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
  }
  GdkPixbuf* with_alpha = gdk_pixbuf_add_alpha(decoded, FALSE, 0, 0, 0);
  g_object_unref(decoded);
  int width = gdk_pixbuf_get_width(with_alpha);
  int height = gdk_pixbuf_get_height(with_alpha);
  if (width != side || height != side) {
    g_object_unref(with_alpha);
    throw std::runtime_error(std::string(file) + " is not " + std::to_string(side) + " pixels square");
  }
  const guchar* pixels = gdk_pixbuf_read_pixels(with_alpha);
  int stride = gdk_pixbuf_get_rowstride(with_alpha);
  std::vector<unsigned char> rgba;
  for (int row = 0; row < height; ++row) {
    const guchar* start = pixels + static_cast<std::ptrdiff_t>(row) * stride;
    rgba.insert(rgba.end(), start, start + static_cast<std::ptrdiff_t>(width) * 4);
  }
  g_object_unref(with_alpha);
  return rgba;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: velkor-embed-icon <icon.png> <side> <output.cpp>\n";
    return 2;
  }
  try {
    int side = std::stoi(argv[2]);
    std::ostringstream out;
    out << "// Generated at build time from the window icon.\n"
        << "#include \"lib/window_icon.h\"\n\nnamespace velkor {\nnamespace {\n\n";
    velkor::tools::write_byte_array(out, "pixels", rgba_pixels(argv[1], side));
    out << "\n}  // namespace\n\nWindowIcon embedded_window_icon() { return {" << side << ", " << side
        << ", pixels}; }\n\n}  // namespace velkor\n";
    velkor::tools::replace_file(argv[3], out.str());
  } catch (const std::exception& failure) {
    std::cerr << "velkor-embed-icon: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}
