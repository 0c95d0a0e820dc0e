#include "viewer/utxo_member.h"

#include "api/json_response.h"
#include "model/spec_names.h"
#include "viewer/structural_group_reader.h"
#include "viewer/structural_relation_reader.h"

namespace velkor::viewer {

model::MemberRecord read_member(const model::Placement& placement, const api::ApiResult& answer) {
  model::MemberRecord member{placement, {}, {}, {}, {}};
  auto outcome = api::read_json(answer);
  if (!outcome || !outcome.value().ok) return member;
  const js::Json& body = outcome.value().body;
  if (js::text_of(js::at_path(body, "source.specId")) != placement.id) return member;
  const js::Json* wrapped = js::member(body, "spec");
  const js::Json& spec = js::present(wrapped) ? *wrapped : body;
  member.specId = placement.id;
  member.spec = spec;
  member.group = read_group_declaration(&spec);
  member.relation = read_relation(&spec);
  return member;
}

bool qualifies_as_root(const js::Json& spec) {
  if (model::runtime_kind(spec) != model::RuntimeKind::None) return true;
  const js::Json* slots = js::first_present(spec, {"slots", "spec.slots", "layout.slots"});
  return slots && slots->is_array() && !slots->empty();
}

}  // namespace velkor::viewer
