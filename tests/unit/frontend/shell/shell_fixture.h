#pragma once
// A shell drawn on the in-memory document, with the helpers its suites share.

#include <gtest/gtest.h>

#include "shell/viewer_shell.h"
#include "testing/test_app.h"

namespace velkor::testkit {

struct ShellTest : ::testing::Test {
  testkit::TestApp app;

  void start() {
    app.render(ui::view<shell::ViewerShell>({}));
    app.flush();
  }
  ui::NodeId search_input() { return app.dom.first_by_tag("input", app.dom.first_by_class("viewer-search")); }
  ui::NodeId button(const std::string& title) {
    for (ui::NodeId node : app.dom.by_class("viewer-icon-button")) {
      if (app.dom.attribute(node, "title") == title) return node;
    }
    return 0;
  }
  void submit(const std::string& text) {
    app.dom.type_into(search_input(), text);
    app.dom.submit(app.dom.first_by_class("viewer-search"));
    app.flush();
  }
  std::vector<std::string> offset_rows() {
    std::vector<std::string> rows;
    for (ui::NodeId row : app.dom.by_class("desktop-offset-row")) {
      rows.push_back(app.dom.text_content(app.dom.first_by_tag("strong", row)) +
                     app.dom.text_content(app.dom.first_by_tag("span", row)));
    }
    return rows;
  }
};

}  // namespace velkor::testkit
