// Draws the viewer shell's first view (no input yet) with the native build of the document's own code onto
// the in-memory document, and writes its markup to the file named on the command line. The build puts that
// markup into index.html's #root, so the page paints the view before its module has loaded; the module then
// adopts those nodes.

#include <fstream>
#include <iostream>

#include "shell/viewer_shell.h"
#include "testing/page_markup.h"
#include "testing/test_app.h"

using namespace velkor;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: velkor-prerender <markup file>\n";
    return 2;
  }
  // The native stand-ins of the browser seams: empty storage, no stored token, an address without query.
  testkit::TestApp app;
  app.render(ui::view<shell::ViewerShell>({}));
  app.flush();
  if (!app.transport.requests().empty()) {
    std::cerr << "velkor-prerender: the first view sent a request; it must not wait for the network\n";
    return 1;
  }
  auto markup = testkit::page_markup(app.dom, app.dom.body());
  if (auto* refusal = std::get_if<testkit::MarkupRefusal>(&markup)) {
    std::cerr << "velkor-prerender: the first view cannot be page markup: " << refusal->reason << "\n";
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << std::get<std::string>(markup);
  out.close();
  if (!out) {
    std::cerr << "velkor-prerender: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
