/*
 * Reads a spec's declared place from one of two forms. The `groups` form is tried first, and if it
 * is incomplete the `structure` form is tried from scratch, with nothing carried over. Both forms
 * need a level and a side.
 */
#include "model/structural_group_reader.h"

#include <cmath>

#include "model/structural_level.h"

namespace velkor::model {

namespace {

std::optional<GroupDeclaration> from_groups(const js::Json* groups) {
  if (!groups || !groups->is_object()) return std::nullopt;
  auto level = declared_level(js::member(groups, "level"));
  auto side = side_of(js::member(groups, "side"));
  if (!level || !side) return std::nullopt;
  double number = js::to_number(js::member(groups, "group"));
  // An unusable group number does not reject the declaration: "2" gives 2, while 0, -1 or "x"
  // leave the group empty.
  std::optional<double> group;
  if (std::isfinite(number) && number > 0) group = number;
  return GroupDeclaration{*level, group, *side, declared_level(js::member(groups, "childrenLevel"))};
}

std::optional<GroupDeclaration> from_structure(const js::Json* structure) {
  const js::Json* relations = js::member(structure, "relations");
  auto root_level = declared_level(js::member(structure, "rootLevel"));
  if (!root_level || !relations || !relations->is_array()) return std::nullopt;
  for (const auto& relation : *relations) {
    // Both levels are trimmed and upper-cased before they meet, so " b " matches a root level of
    // "B". A relation of another level is passed over.
    if (level_text(js::member(relation, "parentLevel")) != *root_level) continue;
    // Only the first relation of the root's level counts, valid or not.
    std::string child_level = level_text(js::member(relation, "childLevel"));
    auto direction = side_of(js::member(relation, "direction"));
    if (child_level.empty() || !direction) return std::nullopt;
    return GroupDeclaration{*root_level, std::nullopt, *direction, child_level};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Side> side_of(const js::Json* value) {
  // An absent or non-text value holds no text and so equals neither sign.
  auto text = js::text_of(value);
  if (text == "+") return Side::After;
  if (text == "-") return Side::Before;
  return std::nullopt;
}

std::optional<GroupDeclaration> read_group_declaration(const js::Json* spec) {
  if (auto declaration = from_groups(js::member(spec, "groups"))) return declaration;
  return from_structure(js::member(spec, "structure"));
}

}  // namespace velkor::model
