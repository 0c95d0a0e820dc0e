/*
 * Turns one content-spec answer into a member record, whose declarations are filled only if the
 * answer is readable, ok and names the placement's own id.
 */
#include "viewer/utxo_member.h"

#include "api/json_response.h"
#include "model/content_spec.h"

namespace velkor::viewer {

model::MemberRecord read_member(const model::Placement& placement, const api::ApiResult& answer) {
  // Each early return hands back this bare member with its placement.
  model::MemberRecord member{placement, {}, {}, {}, {}};
  auto outcome = api::read_json(answer);
  if (!outcome || !outcome.value().ok) return member;
  model::ContentSpec read = model::read_content_spec(outcome.value().body);
  if (read.sourceSpecId != placement.id) return member;
  member.specId = placement.id;
  member.spec = std::move(read.memberSpec);
  member.group = std::move(read.group);
  member.relation = read.relation;
  return member;
}

}  // namespace velkor::viewer
