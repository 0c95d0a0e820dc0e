/*
 * Checks two readers that turn a loosely typed JSON spec into a strict value or nothing: one for
 * group declarations, one for relations. Each has a case table fed through a parameterised test,
 * which parses the text, passes a pointer to the result and compares the returned optional. A
 * separate test passes a null pointer. The tables mostly pin down which part of the spec wins when
 * several could answer, and how odd levels, numbers and offsets are converted.
 */
#include <gtest/gtest.h>

#include "model/structural_group_reader.h"
#include "model/structural_relation_reader.h"
#include "viewer/structural_printers.h"

using namespace velkor;
using model::GroupDeclaration;
using model::Relation;
using model::Side;

namespace {

// Dereferences the parse result unchecked, so each spec in the tables must be valid JSON. Bad
// input here means wrong shapes and types, not broken syntax.
js::Json json(std::string_view text) { return *js::parse(text); }

// One row of the group table. The name becomes the suffix of the generated test name, so it must
// be unique within the table and hold only letters, digits and underscores, as GoogleTest
// requires.
struct GroupCase {
  const char* name;
  const char* spec;
  // std::nullopt means that the reader must refuse the spec as a whole. A declaration that merely
  // lacks a number or a children level is still a value, with those members empty.
  std::optional<model::GroupDeclaration> expected;
};

class GroupReader : public testing::TestWithParam<GroupCase> {};

TEST_P(GroupReader, ReadsDeclaration) {
  // Held in a local because the reader takes a pointer, and the JSON has to outlive the call.
  js::Json spec = json(GetParam().spec);
  EXPECT_EQ(model::read_group_declaration(&spec), GetParam().expected);
}

// The expected result of four rows that write the same declaration differently: plainly, with
// padded lower-case levels, with the number as padded text, and next to a competing structure.
// Changing it changes all four.
const model::GroupDeclaration parent_b{"B", 3, model::Side::After, "C"};

// "groups" is tried first and needs a text level and a side of exactly "+" or "-"; otherwise
// "structure" is tried. So side "*" drops level B, and root "a" matches parent "A" to give A,
// Before, B. In structure only the first relation whose parent matches the root counts: an empty
// child there gives nothing, even if the next relation is complete. Levels are trimmed and
// upper-cased, and "ß" grows to "SS". Group numbers must be above zero: " 3 " gives 3, true gives
// 1, 2.5 stays, while 0, -4 and "three" leave the number empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupReader,
    testing::Values(
        GroupCase{"GroupsForm", R"({"groups":{"level":"B","group":3,"side":"+","childrenLevel":"C"}})", parent_b},
        GroupCase{"LevelsTrimmedAndUpperCased",
                  R"({"groups":{"level":"  b ","group":"3","side":"+","childrenLevel":"\tc\n"}})", parent_b},
        GroupCase{"UnicodeLevelsUpperCased",
                  R"({"groups":{"level":"stra\u00dfe","side":"-","childrenLevel":"\u00e9t\u00e9"}})",
                  model::GroupDeclaration{"STRASSE", std::nullopt, model::Side::Before, "\u00c9T\u00c9"}},
        GroupCase{"TextGroupNumber", R"({"groups":{"level":"B","group":" 3 ","side":"+","childrenLevel":"C"}})",
                  parent_b},
        GroupCase{"FractionalGroupKept", R"({"groups":{"level":"B","group":2.5,"side":"+"}})",
                  model::GroupDeclaration{"B", 2.5, model::Side::After, std::nullopt}},
        GroupCase{"ZeroGroupIsNull", R"({"groups":{"level":"B","group":0,"side":"+"}})",
                  model::GroupDeclaration{"B", std::nullopt, model::Side::After, std::nullopt}},
        GroupCase{"NegativeGroupIsNull", R"({"groups":{"level":"B","group":-4,"side":"-"}})",
                  model::GroupDeclaration{"B", std::nullopt, model::Side::Before, std::nullopt}},
        GroupCase{"WordGroupIsNull", R"({"groups":{"level":"B","group":"three","side":"+"}})",
                  model::GroupDeclaration{"B", std::nullopt, model::Side::After, std::nullopt}},
        GroupCase{"ObjectGroupIsNull", R"({"groups":{"level":"B","group":{"n":1},"side":"+"}})",
                  model::GroupDeclaration{"B", std::nullopt, model::Side::After, std::nullopt}},
        GroupCase{"TrueGroupIsOne", R"({"groups":{"level":"B","group":true,"side":"+"}})",
                  model::GroupDeclaration{"B", 1, model::Side::After, std::nullopt}},
        GroupCase{"BlankChildrenLevelIsNull", R"({"groups":{"level":"B","side":"+","childrenLevel":"  "}})",
                  model::GroupDeclaration{"B", std::nullopt, model::Side::After, std::nullopt}},
        GroupCase{"NumericLevelRejected", R"({"groups":{"level":7,"group":1,"side":"+"}})", std::nullopt},
        GroupCase{"PaddedSideRejected", R"({"groups":{"level":"B","side":" +"}})", std::nullopt},
        GroupCase{"GroupsNotAnObject", R"({"groups":"B+"})", std::nullopt},
        GroupCase{"IncompleteGroupsFallsToStructure",
                  R"({"groups":{"level":"B","group":4,"side":"*"},
                      "structure":{"rootLevel":"a","relations":[
                        {"parentLevel":"A","childLevel":"b","direction":"-"}]}})",
                  model::GroupDeclaration{"A", std::nullopt, model::Side::Before, "B"}},
        GroupCase{"GroupsWinsOverStructure",
                  R"({"groups":{"level":"B","group":3,"side":"+","childrenLevel":"C"},
                      "structure":{"rootLevel":"A","relations":[
                        {"parentLevel":"A","childLevel":"B","direction":"-"}]}})",
                  parent_b},
        GroupCase{"StructureSkipsOtherParentLevels",
                  R"({"structure":{"rootLevel":"A","relations":[
                      {"parentLevel":"X","childLevel":"Y","direction":"+"},
                      {"parentLevel":" a ","childLevel":"b","direction":"+"}]}})",
                  model::GroupDeclaration{"A", std::nullopt, model::Side::After, "B"}},
        GroupCase{"StructureFirstMatchOnlyEvenWhenEmpty",
                  R"({"structure":{"rootLevel":"A","relations":[
                      {"parentLevel":"A","childLevel":"","direction":"+"},
                      {"parentLevel":"A","childLevel":"B","direction":"+"}]}})",
                  std::nullopt},
        GroupCase{
            "StructureBadDirection",
            R"({"structure":{"rootLevel":"A","relations":[{"parentLevel":"A","childLevel":"B","direction":"up"}]}})",
            std::nullopt},
        GroupCase{"StructureNumericLevelsConvertedToText",
                  R"({"structure":{"rootLevel":"1","relations":[{"parentLevel":1,"childLevel":2,"direction":"+"}]}})",
                  model::GroupDeclaration{"1", std::nullopt, model::Side::After, "2"}},
        GroupCase{"StructureRelationsNotAList",
                  R"({"structure":{"rootLevel":"A","relations":{"parentLevel":"A","childLevel":"B","direction":"+"}}})",
                  std::nullopt},
        GroupCase{"StructureWithoutRootLevel",
                  R"({"structure":{"relations":[{"parentLevel":"","childLevel":"B","direction":"+"}]}})", std::nullopt},
        GroupCase{"StructureRelationsOfWrongTypes", R"({"structure":{"rootLevel":"A","relations":[null,3,"A",[1]]}})",
                  std::nullopt},
        GroupCase{"NotAnObject", R"([1,2,3])", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A null pointer stands for an absent spec and must give an empty result without being
// dereferenced. The table cannot cover this, because its test always passes the address of a
// parsed value.
TEST(GroupReaderAbsent, NoSpecGivesNothing) { EXPECT_EQ(model::read_group_declaration(nullptr), std::nullopt); }

// One row of the relation table, under the same naming rule as GroupCase. A relation is a side and
// an offset; the side decides whether there is a relation at all, since an unusable offset only
// turns into 0.
struct RelationCase {
  const char* name;
  const char* spec;
  std::optional<model::Relation> expected;
};

class RelationReader : public testing::TestWithParam<RelationCase> {};

// Compares the whole optional, so a row fails both when a relation is read that should be refused
// and when the side or offset differs.
TEST_P(RelationReader, ReadsRelation) {
  js::Json spec = json(GetParam().spec);
  EXPECT_EQ(model::read_relation(&spec), GetParam().expected);
}

// compose.displayedContent is looked at first, and only a missing or null value there lets the
// top-level one be used; the text "yes" blocks it. If neither gives a usable direction, the role
// "append-layout" yields Before with the offset of the first slot, provided that slot's source
// type is "offset". Role and type ignore case, but a leading space in the role spoils the match.
// layout.slots is used only when slots is missing: a slots value of "x" hides it. Offsets may be
// negative, fractional or as large as 1e300; missing, "far" and "1e400", which overflows a double,
// become 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RelationReader,
    testing::Values(
        RelationCase{"ComposeDisplayedContent", R"({"compose":{"displayedContent":{"direction":"-","offset":2}}})",
                     model::Relation{model::Side::Before, 2}},
        RelationCase{"MissingOffsetIsZero", R"({"compose":{"displayedContent":{"direction":"+"}}})",
                     model::Relation{model::Side::After, 0}},
        RelationCase{"TextOffsetRead", R"({"displayedContent":{"direction":"+","offset":" 4 "}})",
                     model::Relation{model::Side::After, 4}},
        RelationCase{"WordOffsetIsZero", R"({"displayedContent":{"direction":"+","offset":"far"}})",
                     model::Relation{model::Side::After, 0}},
        RelationCase{"HugeOffsetKept", R"({"displayedContent":{"direction":"-","offset":1e300}})",
                     model::Relation{model::Side::Before, 1e300}},
        RelationCase{"OverflowingOffsetIsZero", R"({"displayedContent":{"direction":"-","offset":"1e400"}})",
                     model::Relation{model::Side::Before, 0}},
        RelationCase{"NegativeAndFractionalKept", R"({"displayedContent":{"direction":"-","offset":-1.5}})",
                     model::Relation{model::Side::Before, -1.5}},
        RelationCase{"TopLevelFallback", R"({"compose":{},"displayedContent":{"direction":"-","offset":1}})",
                     model::Relation{model::Side::Before, 1}},
        RelationCase{"ComposeValueNotAnObjectHidesTopLevel",
                     R"({"compose":{"displayedContent":"yes"},"displayedContent":{"direction":"-","offset":1}})",
                     std::nullopt},
        RelationCase{"NullComposeValueFallsThrough",
                     R"({"compose":{"displayedContent":null},"displayedContent":{"direction":"+","offset":1}})",
                     model::Relation{model::Side::After, 1}},
        RelationCase{"BadDirectionWithoutAppendLayout", R"({"displayedContent":{"direction":"<","offset":1}})",
                     std::nullopt},
        RelationCase{"AppendLayoutInCapitals",
                     R"({"compose":{"role":"APPEND-LAYOUT"},"slots":[{"source":{"type":"OFFSET","offset":2}}]})",
                     model::Relation{model::Side::Before, 2}},
        RelationCase{
            "AppendLayoutFromLayoutSlots",
            R"({"compose":{"role":"append-layout"},"layout":{"slots":[{"source":{"type":"offset","offset":"1"}}]}})",
            model::Relation{model::Side::Before, 1}},
        RelationCase{"AppendLayoutAfterUnusableDisplayedContent",
                     R"({"displayedContent":{"direction":"x"},"compose":{"role":"append-layout"},
                         "slots":[{"source":{"type":"offset"}}]})",
                     model::Relation{model::Side::Before, 0}},
        RelationCase{"AppendLayoutNullOffsetIsZero",
                     R"({"compose":{"role":"append-layout"},"slots":[{"source":{"type":"offset","offset":null}}]})",
                     model::Relation{model::Side::Before, 0}},
        RelationCase{"AppendLayoutRoleWithLeadingSpace",
                     R"({"compose":{"role":" append-layout"},"slots":[{"source":{"type":"offset","offset":2}}]})",
                     std::nullopt},
        RelationCase{"AppendLayoutOtherSourceType",
                     R"({"compose":{"role":"append-layout"},"slots":[{"source":{"type":"index","offset":2}}]})",
                     std::nullopt},
        RelationCase{"AppendLayoutOnlyFirstSlotCounts",
                     R"({"compose":{"role":"append-layout"},"slots":[{},{"source":{"type":"offset","offset":2}}]})",
                     std::nullopt},
        RelationCase{"AppendLayoutEmptySlots", R"({"compose":{"role":"append-layout"},"slots":[]})", std::nullopt},
        RelationCase{"SlotsNotAListHidesLayoutSlots",
                     R"({"compose":{"role":"append-layout"},"slots":"x",
                         "layout":{"slots":[{"source":{"type":"offset","offset":2}}]}})",
                     std::nullopt},
        RelationCase{"NothingDeclared", R"({"slots":[{"x":1}]})", std::nullopt},
        RelationCase{"WrongTypesEverywhere", R"({"compose":5,"displayedContent":[1],"slots":[null],"layout":"x"})",
                     std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// As with groups, a null spec pointer means nothing is declared, which differs from a declared
// relation with offset 0.
TEST(RelationReaderAbsent, NoSpecGivesNothing) { EXPECT_EQ(model::read_relation(nullptr), std::nullopt); }

}  // namespace
