// Writes the markup of the shell's first view, drawn by the document's own code at build time, to the file
// named on the command line; the build puts it into index.html's #root.

#include <fstream>
#include <iostream>

#include "app/first_view.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: velkor-prerender <markup file>\n";
    return 2;
  }
  auto markup = velkor::app::FirstView().markup();
  if (!markup) {
    std::cerr << "velkor-prerender: the first view cannot be page markup: " << markup.error().description << "\n";
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << markup.value();
  out.close();
  if (!out) {
    std::cerr << "velkor-prerender: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
