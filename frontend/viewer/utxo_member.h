#pragma once
// What one content-spec answer makes of a retained placement, and whether
// its spec can be the root of the UTXO.

#include "api/api_client.h"
#include "model/structural_types.h"

namespace velkor::viewer {

// A member with its declarations when the answer confirms the placement's own
// spec; a member without spec for any other answer.
model::MemberRecord read_member(const model::Placement& placement, const api::ApiResult& answer);

}  // namespace velkor::viewer
