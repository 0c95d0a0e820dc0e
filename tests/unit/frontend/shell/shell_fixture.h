#pragma once
// A shell drawn on the in-memory document, with the helpers its suites share.

#include <gtest/gtest.h>

#include "app/first_view.h"
#include "copied_markup.h"
#include "shell/viewer_shell.h"
#include "testing/test_app.h"

namespace velkor::testkit {

// The document starts over the first view that the build drew into the page, and must behave as one that
// draws the shell afresh.
enum class Start { Fresh, OverFirstView };

inline void start_shell(TestApp& app, Start how) {
  if (how == Start::OverFirstView) {
    app::FirstView build_time;
    copied_markup::copy(build_time.dom(), build_time.dom().body(), app.dom, app.dom.body());
    app.root.adopt(ui::view<shell::ViewerShell>({}));
  } else {
    app.render(ui::view<shell::ViewerShell>({}));
  }
  app.flush();
}

struct ShellTest : ::testing::Test {
  TestApp app;

  void start(Start how = Start::Fresh) { start_shell(app, how); }
  ui::NodeId search_input() { return app.dom.first_by_tag("input", app.dom.first_by_class("viewer-search")); }
  ui::NodeId button(const std::string& title) {
    for (ui::NodeId node : app.dom.by_class("viewer-icon-button")) {
      if (app.dom.attribute(node, "title") == title) return node;
    }
    return 0;
  }
  void submit(const std::string& text) {
    type_into(app.dom, search_input(), text);
    testkit::submit(app.dom, app.dom.first_by_class("viewer-search"));
    app.flush();
  }
  std::string search_value() { return std::get<std::string>(*app.dom.property(search_input(), "value")); }
  // Lays the stage out as a browser would: the stage's visible box and the controller's drawing in it.
  void lay_out_stage(ui::Rect stage, double client_width, double client_height, ui::Rect drawing) {
    ui::NodeId stage_node = app.dom.first_by_class("viewer-stage");
    app.dom.set_rect(stage_node, stage);
    app.dom.set_scroll(stage_node, {0, 0, client_width, client_height, client_width, client_height});
    app.dom.set_rect(app.dom.first_by_class("velkor-viewer"), drawing);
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

// The same shell, started both ways.
struct ShellStartTest : ShellTest, ::testing::WithParamInterface<Start> {
  void start() { ShellTest::start(GetParam()); }
};

}  // namespace velkor::testkit
