/*
 * Checks what is derived from a finished load: the label, the case_root flag, the back content id,
 * the root group and the info record. The results are built by hand, not loaded. Label rows go
 * through results_for; the other tests keep changing one result and derive again, so their steps
 * build on each other.
 */
#include "viewer/utxo_derived_values.h"

#include <gtest/gtest.h>

#include "structural_members.h"

using namespace velkor;
using viewer::UtxoLoadResult;

namespace {

struct LabelCase {
  const char* name;
  js::Json root_spec;
  bool paired;
  bool runtimeEnabled;
  std::optional<std::size_t> selection;  // 0 is the root, 1 another item
  std::optional<std::string> label;
  // Stays true without a pair or while another item is selected, although the label is gone in
  // both cases.
  bool case_root;
};

// A root "r" at offset 0 (optionally with its back "rb") and another item "x".
UtxoLoadResult results_for(const LabelCase& c) {
  UtxoLoadResult results;
  results.placements = {{"r", 0, 0}, {"x", 1, 700}};
  results.rootId = "r";
  results.root_spec = model::read_spec_record(c.root_spec);
  // The back is listed only in the pair, not among the placements, just as a load leaves it.
  if (c.paired) results.pairs = {{"r", "rb", 0}};
  return results;
}

class RuntimeLabel : public testing::TestWithParam<LabelCase> {};

TEST_P(RuntimeLabel, NamesWhatIsShown) {
  auto results = results_for(GetParam());
  auto derived = viewer::derive_utxo_values(results, GetParam().selection, GetParam().runtimeEnabled);
  EXPECT_EQ(derived.runtime_label, GetParam().label);
  EXPECT_EQ(derived.case_root, GetParam().case_root);
}

const js::Json case_spec = {{"layoutName", "CASE"}};
// One text holding both words settles the precedence: it gives Suitcase, not Album.
const js::Json both = {{"render", {{"component", "AlbumSuitcase"}}}};

// The case label needs a pair but not the runtime switch; the suitcase and album labels need the
// switch and no pair. Layout names match in any letter case but are not trimmed.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuntimeLabel,
    testing::Values(
        LabelCase{"CaseWithPairEvenWithoutRuntime", case_spec, true, false, std::nullopt, "Case", true},
        LabelCase{"CaseWhileTheRootIsSelected", case_spec, true, false, 0, "Case", true},
        LabelCase{"NoneWhileAnotherItemIsSelected", case_spec, true, true, 1, std::nullopt, true},
        LabelCase{"CaseWithoutPairIsNoCase", case_spec, false, false, std::nullopt, std::nullopt, true},
        LabelCase{"NestedLayoutName", {{"spec", {{"layoutName", "case"}}}}, true, false, std::nullopt, "Case", true},
        LabelCase{
            "LayoutNameWithLeadingSpace", {{"layoutName", " case"}}, true, false, std::nullopt, std::nullopt, false},
        LabelCase{"NullLayoutNameFallsThrough",
                  {{"layoutName", nullptr}, {"layout", {{"name", "Case"}}}},
                  true,
                  false,
                  std::nullopt,
                  "Case",
                  true},
        LabelCase{"SuitcaseBeforeAlbum", both, false, true, std::nullopt, "Suitcase", false},
        LabelCase{"AlbumAlone", {{"kind", "photo album"}}, false, true, std::nullopt, "Album", false},
        LabelCase{"RuntimeNeedsTheSwitch", both, false, false, std::nullopt, std::nullopt, false},
        LabelCase{"CaseWinsOverRuntime",
                  {{"layoutName", "case"}, {"kind", "suitcase"}},
                  true,
                  true,
                  std::nullopt,
                  "Case",
                  true},
        LabelCase{
            "NonTextLayoutName", {{"layoutName", {{"case", true}}}}, true, true, std::nullopt, std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UtxoDerivedValues, BackContentOnlyForAPairedCaseRoot) {
  using namespace structural_members;
  LabelCase paired_case{"", case_spec, true, false, std::nullopt, "Case", true};
  auto results = results_for(paired_case);
  EXPECT_EQ(viewer::derive_utxo_values(results, std::nullopt, false).back_content_id, "x");

  auto composed = parent("r", 0, "A", model::Side::After, "B");
  results.groups = {{"A", 1, model::Side::After, "r", 0, {composed}, {}, {"r"}}};
  // A nested group on the Before side now supplies the back content, ahead of the other placement
  // x used so far.
  results.groups[0].children.push_back({"B", 1, model::Side::Before, "child", 1, {}, {}, {"r", "child"}});
  auto derived = viewer::derive_utxo_values(results, std::nullopt, false);
  // Compares addresses: root_group points into results.groups, so it is not to be used after the
  // clear below.
  EXPECT_EQ(derived.root_group, &results.groups[0]);
  EXPECT_EQ(derived.back_content_id, "child");

  results.placements = {{"r", 0, 0}};
  results.groups.clear();
  EXPECT_EQ(viewer::derive_utxo_values(results, std::nullopt, false).back_content_id, std::nullopt);

  // An empty spec is no case, so neither the pair nor the restored x gives back content.
  results.root_spec = model::SpecRecord{};
  results.placements = {{"r", 0, 0}, {"x", 1, 700}};
  EXPECT_EQ(viewer::derive_utxo_values(results, std::nullopt, false).back_content_id, std::nullopt);
}

TEST(UtxoDerivedValues, InfoRecordFocus) {
  UtxoLoadResult results;
  results.rootId = "root";
  EXPECT_EQ(viewer::utxo_info_record(results, nullptr), (model::InfoRecord{"root", "root", {}}));
  results.placements = {{"first", 0, 5}, {"zero", 1, 0}, {"root", 2, 9}};
  // The item at offset 0 is preferred, even over the one named by rootId.
  EXPECT_EQ(viewer::utxo_info_record(results, nullptr).id, "zero");
  EXPECT_EQ(viewer::utxo_info_record(results, &results.placements[2]).id, "root");
  // With nothing at offset 0 any more, the focus falls to "first", which is both first in the list
  // and lowest at 5.
  results.placements[1].offset = 7;
  EXPECT_EQ(viewer::utxo_info_record(results, nullptr).id, "first");
}

}  // namespace
