#pragma once
// Structural groups as the composition builds them, for the runtime views' tests.

#include <optional>
#include <string>
#include <vector>

#include "core/js_value.h"
#include "model/structural_types.h"

namespace velkor::testkit {

inline model::MemberRecord member(std::string id, std::optional<js::Json> spec = std::nullopt) {
  model::MemberRecord record;
  record.placement.id = std::move(id);
  if (spec) record.specId = record.placement.id;
  if (spec) record.spec = model::read_spec_record(*spec);
  return record;
}

// A child numbered `number` whose spec is `spec_id`, shown with the partner before it.
inline model::StructuralGroup child_group(double number, std::string spec_id,
                                          std::optional<std::string> serial = std::nullopt) {
  model::StructuralGroup group;
  group.level = "CASE";
  group.group = number;
  group.side = model::Side::Before;
  group.specId = spec_id;
  js::Json spec = js::Json::object();
  if (serial) spec["serial"] = *serial;
  group.members = {member("partner-of-" + spec_id), member(spec_id, spec)};
  group.ids = {"partner-of-" + spec_id, spec_id};
  return group;
}

inline model::StructuralGroup root_group(std::vector<model::StructuralGroup> children) {
  model::StructuralGroup root;
  root.level = "SUITCASE";
  root.group = 1;
  root.specId = "root";
  root.members = {member("root", js::Json::object())};
  root.ids = {"root"};
  for (const auto& child : children) root.ids.insert(root.ids.end(), child.ids.begin(), child.ids.end());
  root.children = std::move(children);
  return root;
}

// Children numbered 1..count, with ids "child-1" and so on.
inline model::StructuralGroup numbered_root(int count) {
  std::vector<model::StructuralGroup> children;
  for (int n = 1; n <= count; ++n) children.push_back(child_group(n, "child-" + std::to_string(n)));
  return root_group(std::move(children));
}

}  // namespace velkor::testkit
