// Frames enter the document by tasks: the first at once, the others together
// in the next task, and a frame that went away before its turn takes no task.
#include <gtest/gtest.h>

#include "render/composition_layout.h"
#include "renderer_testing.h"

using namespace velkor;
using js::Json;
using testkit::kItemA;
using testkit::kItemB;
using testkit::kItemC;
using testkit::kRootId;

namespace {

const char* kThreeSlots = R"({"slots": [{"slot": 1, "x": 0, "y": 0, "w": 10, "h": 10},
    {"slot": 2, "x": 10, "y": 0, "w": 10, "h": 10}, {"slot": 3, "x": 20, "y": 0, "w": 10, "h": 10}]})";

struct FramePacingTest : ::testing::Test {
  testkit::RendererApp app;

  ui::Element composition(std::vector<std::string> items) {
    Json info = {{"isComposition", true}, {"rootId", kRootId}, {"items", std::move(items)}};
    info["spec"] = *js::parse(kThreeSlots);
    return ui::view<render::CompositionLayout>({std::move(info), 300, false});
  }
  // One task of the browser: its timers, then the redraw pass they asked for.
  void next_task() {
    app.window.run_next_task();
    app.root.flush();
  }
};

}  // namespace

TEST_F(FramePacingTest, TheFirstFrameEntersAtOnceAndTheOthersInTheNextTask) {
  app.render(composition({kItemA, kItemB, kItemC}));
  app.root.flush();
  // Every cell is drawn at once; only the first frame is in.
  EXPECT_EQ(app.dom.by_class("velkor-composition-slot").size(), 3u);
  EXPECT_EQ(app.frame_titles(), std::vector<std::string>{kRootId});
  next_task();
  EXPECT_EQ(app.frame_titles(), (std::vector<std::string>{kRootId, kItemA, kItemB, kItemC}));
  EXPECT_FALSE(app.frame_turns.waiting());
  // Frames that ask in the task their predecessors entered in wait for the one after it.
  app.render(composition({kItemB, kItemC, kItemA}));
  app.root.flush();
  EXPECT_EQ(app.frame_titles().size(), 1u);
  next_task();
  EXPECT_EQ(app.frame_titles(), (std::vector<std::string>{kRootId, kItemB, kItemC, kItemA}));
  // A task in which no frame entered lets the next one in at once.
  next_task();
  app.render(composition({kItemC}));
  app.root.flush();
  EXPECT_EQ(app.frame_titles(), (std::vector<std::string>{kRootId, kItemC}));
}

TEST_F(FramePacingTest, AFrameGoneBeforeItsTurnHandsItOn) {
  app.render(composition({kItemA, kItemB, kItemC}));
  app.root.flush();
  // The three slots go before their turns; a new one takes the first.
  app.render(composition({kItemC}));
  app.root.flush();
  next_task();
  EXPECT_EQ(app.frame_titles(), (std::vector<std::string>{kRootId, kItemC}));
  EXPECT_FALSE(app.frame_turns.waiting());
}

TEST_F(FramePacingTest, TheWholeDocumentIsTheSameAsWithoutPacing) {
  app.render(composition({kItemA, kItemB, kItemC}));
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
