// Frames enter the document by tasks: the first at once, the others together
// in the next task, and a frame that went away before its turn takes no task.
#include <gtest/gtest.h>

#include "model/content_composition.h"
#include "render/composition_layout.h"
#include "renderer_testing.h"

using namespace velkor;
using js::Json;
using testkit::item_a;
using testkit::item_b;
using testkit::item_c;
using testkit::root_id;

namespace {

const char* three_slots = R"({"slots": [{"slot": 1, "x": 0, "y": 0, "w": 10, "h": 10},
    {"slot": 2, "x": 10, "y": 0, "w": 10, "h": 10}, {"slot": 3, "x": 20, "y": 0, "w": 10, "h": 10}]})";

struct FramePacingTest : ::testing::Test {
  testkit::RendererApp app;

  ui::Element composition(std::vector<std::string> items) {
    Json info = {{"isComposition", true}, {"rootId", root_id}, {"items", std::move(items)}};
    info["spec"] = *js::parse(three_slots);
    return ui::view<render::CompositionLayout>({model::read_content_composition(info), 300, false});
  }
  // One task of the browser: its timers, then the redraw pass they asked for.
  void next_task() {
    app.window.run_next_task();
    app.root.flush();
  }
};

}  // namespace

TEST_F(FramePacingTest, TheFirstFrameEntersAtOnceAndTheOthersInTheNextTask) {
  app.render(composition({item_a, item_b, item_c}));
  app.root.flush();
  // Every cell is drawn at once; only the first frame is in.
  EXPECT_EQ(app.dom.by_class("velkor-composition-slot").size(), 3u);
  EXPECT_EQ(app.frame_titles(), std::vector<std::string>{root_id});
  next_task();
  EXPECT_EQ(app.frame_titles(), (std::vector<std::string>{root_id, item_a, item_b, item_c}));
  EXPECT_FALSE(app.frame_turns.waiting());
  // Frames that ask in the task their predecessors entered in wait for the one after it.
  app.render(composition({item_b, item_c, item_a}));
  app.root.flush();
  EXPECT_EQ(app.frame_titles().size(), 1u);
  next_task();
  EXPECT_EQ(app.frame_titles(), (std::vector<std::string>{root_id, item_b, item_c, item_a}));
  // A task in which no frame entered lets the next one in at once.
  next_task();
  app.render(composition({item_c}));
  app.root.flush();
  EXPECT_EQ(app.frame_titles(), (std::vector<std::string>{root_id, item_c}));
}

TEST_F(FramePacingTest, AFrameGoneBeforeItsTurnHandsItOn) {
  app.render(composition({item_a, item_b, item_c}));
  app.root.flush();
  // The three slots go before their turns; a new one takes the first.
  app.render(composition({item_c}));
  app.root.flush();
  next_task();
  EXPECT_EQ(app.frame_titles(), (std::vector<std::string>{root_id, item_c}));
  EXPECT_FALSE(app.frame_turns.waiting());
}

TEST_F(FramePacingTest, TheWholeDocumentIsTheSameAsWithoutPacing) {
  app.render(composition({item_a, item_b, item_c}));
  app.flush();
  const auto frames = app.frames();
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_TRUE(app.dom.has_class(frames[0], "velkor-composition-root"));
  for (auto frame : frames) {
    EXPECT_TRUE(app.dom.has_class(frame, "velkor-inscription-iframe"));
    EXPECT_EQ(app.attribute(frame, "sandbox"), "allow-scripts");
    EXPECT_EQ(app.attribute(frame, "src"), testkit::frame_address(app.attribute(frame, "title")));
    EXPECT_EQ(app.attribute(frame, "scrolling"), "no");
  }
}
