/*
 * Checks which runtime view a spec selects, by rendering the dispatcher with a small group of two
 * children and looking for the class of the chosen view. The name is looked up in
 * runtime.component, then render.component, then kind, and matched by the words it contains. A
 * further test changes the spec within one app, and the last covers the badge that labels a
 * runtime.
 */
#include "render/runtime_dispatch.h"

#include <gtest/gtest.h>

#include "render/runtime_badge.h"
#include "runtime_groups.h"
#include "testing/test_app.h"

using namespace velkor;
using js::Json;
using ui::NodeId;

TEST(RuntimeDispatch, ComponentNameChoosesTheRuntime) {
  struct Case {
    Json spec;
    const char* drawn;  // the runtime's class, or "" for nothing
  };
  // Letter case is ignored and "suitcase" is tried before "album", so a name holding both draws
  // the suitcase. A null component passes the choice on to the next source, but an empty one ends
  // the search: nothing is drawn even though render names an album.
  const Case cases[] = {
      {{{"runtime", {{"component", "Travel-SUITCASE"}}}}, "suitcase-runtime"},
      {{{"runtime", {{"component", "photo album"}}}}, "album-runtime"},
      {{{"runtime", {{"component", "album in a suitcase"}}}}, "suitcase-runtime"},
      {{{"render", {{"component", "Album"}}}}, "album-runtime"},
      {{{"kind", "suitcase"}}, "suitcase-runtime"},
      {{{"runtime", {{"component", nullptr}}}, {"kind", "album"}}, "album-runtime"},
      {{{"runtime", {{"component", ""}}}, {"render", {{"component", "album"}}}}, ""},
      {{{"render", {{"runtime", {{"component", "album"}}}}}}, ""},
      {{{"kind", "html"}}, ""},
      {Json::object(), ""},
      {Json(nullptr), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spec.dump());
    // A new app for each case keeps an earlier runtime from being found by mistake.
    testkit::TestApp app;
    app.render(ui::h("main").child(ui::view<render::RuntimeDispatch>(
        render::RuntimeProps{model::read_spec_record(c.spec), testkit::numbered_root(2), 400})));
    // The enclosing main gives a fixed parent whose children can be counted, even when the
    // dispatcher draws nothing.
    NodeId main = app.dom.first_by_tag("main");
    if (*c.drawn) {
      EXPECT_NE(app.dom.first_by_class(c.drawn), 0u);
      EXPECT_EQ(app.dom.children(main).size(), 1u);
    } else {
      EXPECT_TRUE(app.dom.children(main).empty());
    }
  }
}

TEST(RuntimeDispatch, SwitchingTheSpecSwitchesTheRuntime) {
  testkit::TestApp app;
  auto dispatch = [](Json spec) {
    return ui::view<render::RuntimeDispatch>(
        render::RuntimeProps{model::read_spec_record(spec), testkit::numbered_root(2), 400});
  };
  app.render(dispatch({{"kind", "suitcase"}}));
  app.render(dispatch({{"kind", "album"}}));
  // The lookup returns 0 when no node has the class, so this shows that the first runtime was
  // removed and not just joined by the second.
  EXPECT_EQ(app.dom.first_by_class("suitcase-runtime"), 0u);
  EXPECT_NE(app.dom.first_by_class("album-runtime"), 0u);
}

TEST(RuntimeBadge, NamesTheObject) {
  testkit::TestApp app;
  app.render(ui::view<render::RuntimeBadge>({"Album"}));
  NodeId badge = app.dom.by_text("Runtime · Album");
  ASSERT_NE(badge, 0u);
  EXPECT_TRUE(app.dom.has_class(badge, "runtime-badge"));
}
