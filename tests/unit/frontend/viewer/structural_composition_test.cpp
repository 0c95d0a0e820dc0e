/*
 * Tests compose_structure, which turns member records into one group for each parent with its
 * child pairs, and pick_back_content, which chooses an id from such a group or from placements.
 * Tests that use filler() replace some of its members with parent() or child() records, then read
 * the groups through groups_of() or the error text through failure_of(). A replacement is given an
 * offset of 100 times its index, so that its place in the vector is also its place after sorting.
 */
#include "viewer/structural_composition.h"

#include <gtest/gtest.h>

#include "structural_members.h"
#include "viewer/structural_back_content.h"

using namespace velkor;
using namespace structural_members;
using model::StructuralGroup;
using viewer::CompositionFailure;
using Ids = std::vector<std::string>;

namespace {

// An error is recorded as a test failure without ending the test, and the caller then gets an
// empty list.
std::vector<model::StructuralGroup> groups_of(const std::vector<model::MemberRecord>& members) {
  auto result = viewer::compose_structure(members);
  if (!result) {
    ADD_FAILURE() << result.error().description;
    return {};
  }
  return std::move(result).value();
}

// A success gives a fixed text, so an unexpected one shows up as a plain mismatch in the
// comparison.
std::string failure_of(const std::vector<model::MemberRecord>& members) {
  auto result = viewer::compose_structure(members);
  return result ? "(composed)" : result.error().description;
}

// Offsets 0, 100, 200, ... so that list position and offset agree.
std::vector<model::MemberRecord> filler(int count) {
  std::vector<model::MemberRecord> members;
  for (int i = 0; i < count; ++i) members.push_back(plain("m" + std::to_string(i), i * 100.0));
  return members;
}

// Writes each child as its number, then its first and last id, so child 2.5 with the ids m5 and c2
// becomes "2.5:m5,c2". Each child must have at least one id.
Ids child_numbers_and_ids(const model::StructuralGroup& group) {
  Ids out;
  for (const auto& c : group.children)
    out.push_back(js::number_text(c.group) + ":" + c.ids.front() + "," + c.ids.back());
  return out;
}

TEST(StructuralComposition, NoParentsGivesNothingWhateverTheRelations) {
  auto members = filler(3);
  members.push_back(child("c", 300, "B", 1, model::Side::Before, 0));
  EXPECT_TRUE(groups_of(members).empty());
  EXPECT_TRUE(groups_of({}).empty());
}

TEST(StructuralComposition, OrdersByOffsetStablyBeforeIndexing) {
  // Given out of order; the child at offset 50 has its partner just before it (offset 10).
  std::vector<model::MemberRecord> members{child("c", 50, "B", 1, model::Side::Before, 0), plain("x", 10),
                                           parent("p", 5, "A", model::Side::After, "B"), plain("tie", 50)};
  // Sorted, the places are p 0, x 1, c 2 and tie 3. c and tie share offset 50 and keep the order
  // they were given in, which is why c's index is 2.
  auto groups = groups_of(members);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].anchorIndex, 0);
  ASSERT_EQ(groups[0].children.size(), 1u);
  EXPECT_EQ(groups[0].children[0].anchorIndex, 2);
  EXPECT_EQ(groups[0].children[0].ids, (Ids{"x", "c"}));
  EXPECT_EQ(groups[0].ids, (Ids{"p", "x", "c"}));
}

// p at 2 looks forward up to r at 6, the next parent of level A, so it takes c3 and c5 and leaves
// c7 to r. Only the child has to lie in that range: c3's partner is the parent q, and c5's partner
// m1 stands before p.
TEST(StructuralComposition, PlusRangeEndsAtNextParentOfTheSameLevelOnly) {
  auto members = filler(9);
  members[2] = parent("p", 200, "A", model::Side::After, "B");
  members[4] = parent("q", 400, "Z", model::Side::After, "Y");  // another level: does not end p's range
  members[6] = parent("r", 600, "A", model::Side::After, "B");
  members[3] = child("c3", 300, "B", 1, model::Side::After, 0);   // partner at 4
  members[5] = child("c5", 500, "B", 2, model::Side::Before, 3);  // partner at 1
  members[7] = child("c7", 700, "B", 3, model::Side::After, 0);   // r's, not p's
  auto groups = groups_of(members);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(child_numbers_and_ids(groups[0]), (Ids{"1:c3,q", "2:m1,c5"}));
  EXPECT_EQ(groups[0].group, 1);  // position among all parents, from 1
  EXPECT_EQ(groups[1].group, 2);
  EXPECT_TRUE(groups[1].children.empty());
  EXPECT_EQ(groups[1].ids, (Ids{"q"}));
  EXPECT_EQ(child_numbers_and_ids(groups[2]), (Ids{"3:c7,m8"}));
  EXPECT_EQ(groups[2].group, 3);
}

// A parent with side Before looks at everything from the head up to itself. q at 7 is not stopped
// by p at 3, so c1 belongs to both groups, and q also takes c5. The groups keep their declared
// numbers 9 and 8.
TEST(StructuralComposition, MinusSideSearchesFromTheHeadPastEarlierParents) {
  auto members = filler(8);
  members[1] = child("c1", 100, "B", 1, model::Side::After, 0);  // partner at 2
  members[3] = parent("p", 300, "A", model::Side::Before, "B", 9);
  members[5] = child("c5", 500, "B", 2, model::Side::Before, 0);  // partner at 4
  members[7] = parent("q", 700, "A", model::Side::Before, "B", 8);
  auto groups = groups_of(members);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(child_numbers_and_ids(groups[0]), (Ids{"1:c1,m2"}));
  EXPECT_EQ(groups[0].group, 9);
  EXPECT_EQ(child_numbers_and_ids(groups[1]), (Ids{"1:c1,m2", "2:m4,c5"}));
  EXPECT_EQ(groups[1].side, model::Side::Before);
}

// p sees only c1 and would compose. q sees c1 and c4, both with number 1, and this makes the whole
// composition fail, not just q's group.
TEST(StructuralComposition, TwoMinusParentsSharingChildNumbersFailOnTheLaterOne) {
  auto members = filler(8);
  members[1] = child("c1", 100, "B", 1, model::Side::Before, 0);
  members[2] = parent("p", 200, "A", model::Side::Before, "B");
  members[4] = child("c4", 400, "B", 1, model::Side::Before, 0);
  members[5] = parent("q", 500, "A", model::Side::Before, "B");
  EXPECT_EQ(failure_of(members), "Duplicate structural group B1");
}

struct PartnerCase {
  const char* name;
  model::Side side;
  // Counts the places skipped between child and partner: 0 means the direct neighbour.
  double offset;
  std::optional<Ids> ids;  // none: the child is dropped
};

class Partner : public testing::TestWithParam<PartnerCase> {};

// Parent at 0 with side "+"; the child stands at index 4 of 7 members.
TEST_P(Partner, LiesOffsetPlusOnePlacesAway) {
  auto members = filler(7);
  members[0] = parent("p", 0, "A", model::Side::After, "B");
  members[4] = child("c", 400, "B", 1, GetParam().side, GetParam().offset);
  auto groups = groups_of(members);
  ASSERT_EQ(groups.size(), 1u);
  // A child without a partner is left out quietly; its parent still forms a group.
  if (!GetParam().ids) {
    EXPECT_TRUE(groups[0].children.empty());
    EXPECT_EQ(groups[0].ids, (Ids{"p"}));
    return;
  }
  ASSERT_EQ(groups[0].children.size(), 1u);
  const auto& c = groups[0].children[0];
  // The side sets the order of the ids, not the actual places: with Before the partner comes
  // first, even in NegativeCrossesOver, where it stands behind the child.
  EXPECT_EQ(c.ids, *GetParam().ids);
  ASSERT_EQ(c.members.size(), 2u);
  EXPECT_EQ(c.members[0].placement.id, c.ids[0]);
  EXPECT_EQ(c.members[1].placement.id, c.ids[1]);
  EXPECT_EQ(c.level, "B");
  EXPECT_EQ(c.specId, "c");
  // The child's own place, not that of its partner.
  EXPECT_EQ(c.anchorIndex, 4);
  EXPECT_EQ(c.side, GetParam().side);
  EXPECT_TRUE(c.children.empty());
}

// The partner's index is 4 - (offset + 1) for Before and 4 + (offset + 1) for After, and must be a
// whole number from 0 to 6. BeforeToTheHead gives 4 - 4 = 0, so the parent itself can be the
// partner; BeforeTheHead gives -1 and OnePastTheEnd gives 7. Values such as 1e300 fit no integer
// type, and C++ leaves converting them undefined, so the range has to be checked before an index
// is made.
INSTANTIATE_TEST_SUITE_P(Cases, Partner,
                         testing::Values(PartnerCase{"BeforeAdjacent", model::Side::Before, 0, Ids{"m3", "c"}},
                                         PartnerCase{"AfterSkippingOne", model::Side::After, 1, Ids{"c", "m6"}},
                                         PartnerCase{"BeforeToTheHead", model::Side::Before, 3, Ids{"p", "c"}},
                                         PartnerCase{"BeforeTheHead", model::Side::Before, 4, std::nullopt},
                                         PartnerCase{"OnePastTheEnd", model::Side::After, 2, std::nullopt},
                                         PartnerCase{"MinusOneIsItself", model::Side::Before, -1, Ids{"c", "c"}},
                                         PartnerCase{"NegativeCrossesOver", model::Side::Before, -3, Ids{"m6", "c"}},
                                         PartnerCase{"Fractional", model::Side::After, 0.5, std::nullopt},
                                         PartnerCase{"Huge", model::Side::After, 1e300, std::nullopt},
                                         PartnerCase{"HugeNegative", model::Side::After, -1e300, std::nullopt},
                                         PartnerCase{"PastWholeIntegerRange", model::Side::Before, 9007199254740993.0,
                                                     std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StructuralComposition, UnconfirmedMembersHoldPlaces) {
  auto members = filler(6);
  members[0] = parent("p", 0, "A", model::Side::After, "B");
  // The partner is at 5 - 2 = 3. m4 is neither parent nor child, yet it counts as the place that
  // is skipped.
  members[5] = child("c", 500, "B", 1, model::Side::Before, 1);
  auto groups = groups_of(members);
  ASSERT_EQ(groups[0].children.size(), 1u);
  EXPECT_EQ(groups[0].children[0].ids, (Ids{"m3", "c"}));
}

// The children stand in the order 3, 1, 2.5 and come out as 1, 2.5, 3, each with its partner. The
// parent's ids list itself first and then the pairs in that sorted order, while its members hold
// only the parent.
TEST(StructuralComposition, ChildrenSortedByNumberAndIdsFollow) {
  auto members = filler(7);
  members[0] = parent("p", 0, "A", model::Side::After, "B", 5);
  members[2] = child("c3", 200, "B", 3, model::Side::Before, 0);
  members[4] = child("c1", 400, "B", 1, model::Side::Before, 0);
  members[6] = child("c2", 600, "B", 2.5, model::Side::Before, 0);
  auto groups = groups_of(members);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(child_numbers_and_ids(groups[0]), (Ids{"1:m3,c1", "2.5:m5,c2", "3:m1,c3"}));
  EXPECT_EQ(groups[0].ids, (Ids{"p", "m3", "c1", "m5", "c2", "m1", "c3"}));
  EXPECT_EQ(groups[0].group, 5);
  EXPECT_EQ(groups[0].members.size(), 1u);
  EXPECT_EQ(groups[0].members[0].placement.id, "p");
}

// Members 2 to 5 each miss one condition for a child: the level, the number, the relation or the
// spec id. A member turned down as a child can still be a partner, as the one at 5 is for "good".
TEST(StructuralComposition, SkipsMembersThatAreNotChildrenOfTheLevel) {
  auto members = filler(8);
  members[0] = parent("p", 0, "A", model::Side::After, "B");
  members[2] = child("other-level", 200, "C", 1, model::Side::Before, 0);
  members[3] = child("no-number", 300, "B", 1, model::Side::Before, 0);
  members[3].group->group.reset();
  members[4] = child("no-relation", 400, "B", 2, model::Side::Before, 0);
  members[4].relation.reset();
  members[5] = child("unconfirmed", 500, "B", 3, model::Side::Before, 0);
  members[5].specId.reset();
  members[6] = child("good", 600, "B", 4, model::Side::Before, 0);
  auto groups = groups_of(members);
  EXPECT_EQ(child_numbers_and_ids(groups[0]), (Ids{"4:unconfirmed,good"}));
}

// A declared number is kept, so x has 7. The others get their position among all parents from 1,
// whatever their level: y is second and z third.
TEST(StructuralComposition, ParentWithoutNumberCountsAllParents) {
  auto members = filler(6);
  members[0] = parent("x", 0, "X", model::Side::After, "Y", 7);
  members[1] = parent("y", 100, "Z", model::Side::After, "Y");
  members[3] = parent("z", 300, "A", model::Side::After, "B");
  members[4] = plain("not-a-parent", 400);
  members[4].specId = "not-a-parent";
  // Has a level, a number and a side, but no level for children, and so is not counted as a
  // parent.
  members[4].group = model::GroupDeclaration{"A", 1, model::Side::After, std::nullopt};
  auto groups = groups_of(members);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].group, 7);
  EXPECT_EQ(groups[1].group, 2);
  EXPECT_EQ(groups[2].group, 3);
  EXPECT_EQ(groups[2].specId, "z");
}

TEST(StructuralComposition, AMemberMayBeChildAndParent) {
  auto members = filler(4);
  members[0] = parent("p", 0, "A", model::Side::After, "B");
  members[2] = child("both", 200, "B", 1, model::Side::Before, 0);
  // Naming a level for children is what makes this child a parent too. It then appears twice: as a
  // child of p and as a group of its own in the flat result.
  members[2].group->childrenLevel = "C";
  auto groups = groups_of(members);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(child_numbers_and_ids(groups[0]), (Ids{"1:m1,both"}));
  EXPECT_EQ(groups[1].specId, "both");
  EXPECT_TRUE(groups[1].children.empty());
}

TEST(StructuralComposition, DuplicateNumbersFailOnlyAfterAnAcceptedChild) {
  auto members = filler(6);
  members[0] = parent("p", 0, "LEVEL", model::Side::After, "B");
  members[2] = child("first", 200, "B", 2, model::Side::Before, 0);
  members[4] = child("second", 400, "B", 2, model::Side::After, 5);  // no partner of its own
  // The second child's partner would be at 4 + 6 = 10, past the end, yet the number still clashes.
  // The duplicate check therefore comes before the search for a partner.
  EXPECT_EQ(failure_of(members), "Duplicate structural group B2");

  members[2].relation->offset = 10;  // the first now has no partner and is skipped
  members[4].relation->offset = 0;
  // The first child's partner would now be at 2 - 11 = -9. As it was never accepted, number 2 is
  // still free for the second.
  auto groups = groups_of(members);
  EXPECT_EQ(child_numbers_and_ids(groups[0]), (Ids{"2:second,m5"}));
}

TEST(StructuralComposition, DuplicateMessageWritesNumbersInShortestForm) {
  auto members = filler(5);
  members[0] = parent("p", 0, "A", model::Side::After, "ÉT");
  members[2] = child("a", 200, "ÉT", 2.5, model::Side::Before, 0);
  members[3] = child("b", 300, "ÉT", 2.5, model::Side::Before, 0);
  EXPECT_EQ(failure_of(members), "Duplicate structural group ÉT2.5");
  // Both children need the same number to clash. From 1e21 on, JavaScript writes numbers with an
  // exponent, and the message follows that form.
  members[2].group->group = members[3].group->group = 1e21;
  EXPECT_EQ(failure_of(members), "Duplicate structural group ÉT1e+21");
}

TEST(BackContentPick, PrefersTheLowestChildThenPlacements) {
  auto members = filler(6);
  members[0] = parent("F", 0, "A", model::Side::After, "B");
  members[3] = child("X", 300, "B", 2, model::Side::Before, 0);
  members[5] = child("W", 500, "B", 1, model::Side::Before, 0);
  auto groups = groups_of(members);
  std::vector<model::Placement> placements{{"F", 0, 0}, {"Y", 1, 100}, {"Z", 2, 200}};
  // Sorted by number, W with 1 comes before X with 2. W's own id is preferred to that of its
  // partner m4.
  EXPECT_EQ(viewer::pick_back_content(&groups[0], "F", "BK", placements), "W");
  // A child whose own id is the front or back falls through to its partner.
  EXPECT_EQ(viewer::pick_back_content(&groups[0], "F", "W", placements), "m4");

  // With no children left, the choice falls to the placements in order, passing over the front and
  // back ids: F is the front, so Y is taken. Without a group the same happens, and with Y as the
  // back the result is Z.
  model::StructuralGroup childless = groups[0];
  childless.children.clear();
  EXPECT_EQ(viewer::pick_back_content(&childless, "F", "BK", placements), "Y");
  EXPECT_EQ(viewer::pick_back_content(nullptr, "F", "Y", placements), "Z");
  // The only placement is the front itself, so nothing is left to pick.
  EXPECT_EQ(viewer::pick_back_content(nullptr, "F", "BK", {{"F", 0, 0}}), std::nullopt);
}

}  // namespace
