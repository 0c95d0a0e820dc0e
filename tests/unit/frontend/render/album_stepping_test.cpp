/*
 * Checks the album's stepping rules as plain functions over a list of children and a small state,
 * an open flag and a page number, without drawing anything. Steps produce a new state, page_window
 * turns state and parameters into a range of positions, and the last test covers how those
 * parameters are read from a spec.
 */
#include "render/album_stepping.h"

#include <gtest/gtest.h>

#include "model/album_parameters.h"
#include "render/runtime_child.h"
#include "runtime_groups.h"

using namespace velkor;
using namespace velkor::render;
using js::Json;

namespace {

// Gives each child the requested structural number and passes the groups through runtime_children,
// so the tests see the order that function produces, not the order written here.
std::vector<RuntimeChild> numbered(std::initializer_list<double> numbers) {
  std::vector<model::StructuralGroup> groups;
  for (double n : numbers) groups.push_back(testkit::child_group(n, "page-" + js::number_text(n)));
  return runtime_children(testkit::root_group(std::move(groups)));
}

// The window is a half-open range of positions, which this turns into page numbers so that
// expectations stay readable when numbers have gaps.
std::vector<double> window_numbers(const std::vector<RuntimeChild>& children, const AlbumState& state,
                                   const model::AlbumParameters& parameters = {}) {
  std::vector<double> out;
  auto range = page_window(children, state, parameters);
  for (std::size_t i = range.first; i < range.end; ++i) out.push_back(children[i].number);
  return out;
}

// Starts from the closed state, so the first direction only opens the album; three steps turn just
// two pages.
AlbumState steps(const std::vector<RuntimeChild>& children, std::initializer_list<int> directions) {
  AlbumState state;
  for (int d : directions) state = step_album(children, state, d);
  return state;
}

}  // namespace

TEST(AlbumStepping, FivePagesForwardAndBack) {
  auto pages = numbered({1, 2, 3, 4, 5});
  AlbumState closed;
  EXPECT_TRUE(window_numbers(pages, closed).empty());

  AlbumState opened = step_album(pages, closed, -1);  // any step opens at the first page
  EXPECT_EQ(opened, (AlbumState{true, 1}));
  EXPECT_EQ(window_numbers(pages, opened), (std::vector<double>{1, 2}));
  EXPECT_EQ(page_role(pages, opened, 1), PageRole::Current);
  EXPECT_EQ(page_role(pages, opened, 2), PageRole::Coming);

  AlbumState second = step_album(pages, opened, +1);
  EXPECT_EQ(window_numbers(pages, second), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(page_role(pages, second, 1), PageRole::Turned);
  EXPECT_EQ(page_role(pages, second, 2), PageRole::Current);
  EXPECT_EQ(page_role(pages, second, 3), PageRole::Coming);

  // The first step opens at page 1 and the other four reach page 5. One more changes nothing.
  AlbumState last = steps(pages, {1, 1, 1, 1, 1});
  EXPECT_EQ(last, (AlbumState{true, 5}));
  EXPECT_EQ(step_album(pages, last, +1), last);
  EXPECT_EQ(window_numbers(pages, last), (std::vector<double>{4, 5}));

  EXPECT_EQ(step_album(pages, opened, -1), AlbumState{});  // back from the first page closes
}

TEST(AlbumStepping, NumbersWithGapsStepByPosition) {
  // The children end up ordered 2, 4, 9, so the album opens at 2, and three steps from closed
  // reach 9.
  auto pages = numbered({9, 2, 4});
  AlbumState opened = toggle_album_cover(pages, {});
  EXPECT_EQ(opened, (AlbumState{true, 2}));
  EXPECT_EQ(steps(pages, {1, 1, 1}), (AlbumState{true, 9}));
  EXPECT_EQ(toggle_album_cover(pages, opened), AlbumState{});
}

TEST(AlbumStepping, WindowFollowsTheParameters) {
  auto pages = numbered({1, 2, 3, 4, 5});
  AlbumState at_second{true, 2};
  // The first two values are the pages kept before and after the current one. Both ends are
  // clamped to the list, -1 drops even the current page, and fractions work too: 0.5 before adds
  // no page, 1.5 after adds two.
  EXPECT_EQ(window_numbers(pages, at_second, {0, 0, -108, 1900}), (std::vector<double>{2}));
  EXPECT_EQ(window_numbers(pages, at_second, {2, 1, -108, 1900}), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(window_numbers(pages, at_second, {1, 10, -108, 1900}), (std::vector<double>{1, 2, 3, 4, 5}));
  EXPECT_EQ(window_numbers(pages, at_second, {-1, -1, -108, 1900}), (std::vector<double>{}));
  EXPECT_EQ(window_numbers(pages, at_second, {0.5, 1.5, -108, 1900}), (std::vector<double>{2, 3, 4}));
}

TEST(AlbumStepping, ChosenPageThatNoLongerExistsFallsBackToTheFirstPosition) {
  auto pages = numbered({3, 4, 5});
  // Page 7 is not in the list, so position 0 (page 3) counts as current and a step forward lands
  // on page 4.
  AlbumState state{true, 7};
  EXPECT_EQ(current_page_position(pages, state), 0u);
  EXPECT_EQ(window_numbers(pages, state), (std::vector<double>{3, 4}));
  EXPECT_EQ(step_album(pages, state, +1), (AlbumState{true, 4}));
}

TEST(AlbumStepping, WithoutChildren) {
  std::vector<RuntimeChild> none;
  // With no pages the number falls back to 1, so the album can still open, and stepping back
  // closes it.
  EXPECT_EQ(first_page_number(none), 1);
  AlbumState opened = step_album(none, {}, +1);
  EXPECT_EQ(opened, (AlbumState{true, 1}));
  EXPECT_TRUE(window_numbers(none, opened).empty());
  EXPECT_EQ(step_album(none, opened, +1), opened);
  EXPECT_EQ(step_album(none, opened, -1), AlbumState{});
}

TEST(AlbumParameters, ReadOnlyFromRuntime) {
  // These settings sit under render.runtime, which the reader ignores, so the defaults appear.
  // Once they are under runtime, "-90" is read as a number, "far" keeps the default, and a window
  // of 0 is not mistaken for a missing value.
  Json spec = {{"render", {{"runtime", {{"pages", {{"turnAngle", -90}, {"window", {{"before", 3}}}}}}}}}};
  model::AlbumParameters p = model::read_album_parameters(spec);
  EXPECT_EQ(p.before, 1);
  EXPECT_EQ(p.after, 1);
  EXPECT_EQ(p.turnAngle, -108);
  EXPECT_EQ(p.perspective, 1900);

  spec["runtime"] = {
      {"pages", {{"turnAngle", "-90"}, {"perspective", "far"}, {"window", {{"before", 0}, {"after", 2}}}}}};
  p = model::read_album_parameters(spec);
  EXPECT_EQ(p.before, 0);
  EXPECT_EQ(p.after, 2);
  EXPECT_EQ(p.turnAngle, -90);
  EXPECT_EQ(p.perspective, 1900);
}
