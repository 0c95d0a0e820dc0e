/*
 * Checks how the child groups of a structural root become the list that the runtime views draw,
 * and how an asset reference becomes an address. runtime_children drops groups without a usable
 * number or id, sorts the rest by number and takes a serial from the member the group's specId
 * names. The tests build groups with the shared helpers and then alter single fields to reach one
 * rule at a time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render/runtime_asset.h"
#include "render/runtime_child.h"
#include "runtime_groups.h"
#include "testing/test_app.h"

using namespace velkor;
using namespace velkor::render;
using js::Json;

namespace {

std::vector<std::string> ids_of(const std::vector<RuntimeChild>& children) {
  std::vector<std::string> out;
  for (const auto& child : children) out.push_back(child.id);
  return out;
}

}  // namespace

TEST(RuntimeChildren, OrderedByNumberKeepingTiesInOrder) {
  auto root = testkit::root_group({testkit::child_group(3, "c"), testkit::child_group(1, "a"),
                                   testkit::child_group(2.5, "b"), testkit::child_group(1, "a2")});
  auto children = runtime_children(root);
  // The two groups numbered 1 keep their input order, which takes a stable sort.
  EXPECT_EQ(ids_of(children), (std::vector<std::string>{"a", "a2", "b", "c"}));
  EXPECT_EQ(children[2].number, 2.5);
  EXPECT_EQ(children[0].logicalComposition, root.children[1]);
}

TEST(RuntimeChildren, GroupsThatAreNoChildrenAreLeftOut) {
  auto zero = testkit::child_group(0, "zero");
  // The number must be finite and at least 1, so a fraction such as 0.5 is dropped while 2.5 in
  // the test above is kept.
  auto below_one = testkit::child_group(0.5, "half");
  auto negative = testkit::child_group(-2, "negative");
  auto not_a_number = testkit::child_group(NAN, "nan");
  auto infinite = testkit::child_group(INFINITY, "infinite");
  auto nameless = testkit::child_group(4, "");
  // The helper would have put "partner-of-" here, which is a non-empty id and would keep the
  // group.
  nameless.ids = {"", ""};
  auto by_ids = testkit::child_group(5, "");
  // With an empty specId the first non-empty entry of ids names the child.
  by_ids.ids = {"", "from-ids"};
  auto kept = testkit::child_group(1, "kept");
  auto children = runtime_children(
      testkit::root_group({zero, below_one, negative, not_a_number, infinite, nameless, by_ids, kept}));
  EXPECT_EQ(ids_of(children), (std::vector<std::string>{"kept", "from-ids"}));
  EXPECT_TRUE(runtime_children(std::nullopt).empty());
}

TEST(RuntimeChildren, SerialComesFromTheChildsOwnSpec) {
  auto with_serial = testkit::child_group(1, "one", "S-001");
  auto partner_serial = testkit::child_group(2, "two");
  partner_serial.members[0].spec =
      model::read_spec_record({{"serial", "partner's"}});  // not the member that `specId` names
  auto number_serial = testkit::child_group(3, "three");
  // members[1] is the child's own member, so only the type of the value rules this serial out: it
  // has to be a string.
  number_serial.members[1].spec = model::read_spec_record({{"serial", 42}});
  auto by_ids = testkit::child_group(4, "", "S-004");
  by_ids.ids = {"x"};  // no `specId`: no member can match it
  auto children = runtime_children(testkit::root_group({with_serial, partner_serial, number_serial, by_ids}));
  ASSERT_EQ(children.size(), 4u);
  EXPECT_EQ(children[0].serial, "S-001");
  EXPECT_FALSE(children[1].serial);
  EXPECT_FALSE(children[2].serial);
  EXPECT_FALSE(children[3].serial);
}

TEST(RuntimeAsset, AddressesByKindOfReference) {
  testkit::TestApp app;
  // The trailing slash must not be doubled when a path or the API route is joined to it, as the
  // expected addresses show.
  app.api.updateSettings({.baseUrl = std::string("https://api.example/")});
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"https://cdn.example/a.png", "https://cdn.example/a.png"},
      {"http://cdn.example/a.png", "http://cdn.example/a.png"},
      {"/content/lid.png", "https://api.example/content/lid.png"},
      {"abc123i0", "https://api.example/api/inscription/abc123i0?raw=1"},
      {"a b", "https://api.example/api/inscription/a%20b?raw=1"},  // one path segment, whatever it holds
      {"../../x?", "https://api.example/api/inscription/..%2F..%2Fx%3F?raw=1"},
  };
  for (const auto& [reference, address] : cases) EXPECT_EQ(runtime_asset_address(app.api, reference), address);
}
