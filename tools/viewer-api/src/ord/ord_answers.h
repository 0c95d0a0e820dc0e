#pragma once
// The viewer API's answers over ord, one function per resource. Each answers within its deadline; a
// failure of ord's is a JSON error that names the ord server.

#include <optional>
#include <string>
#include <string_view>

#include "../reply.h"
#include "ord_gateway.h"

namespace velkor::viewer_api {

// An inscription id or number, an output or a satpoint.
Reply resolve_answer(OrdGateway& ord, const std::string& input, Deadline deadline);
Reply content_info_answer(OrdGateway& ord, const std::string& id, Deadline deadline);
Reply content_offsets_answer(OrdGateway& ord, const std::string& output, Deadline deadline);
Reply output_answer(OrdGateway& ord, const std::string& output, Deadline deadline);
Reply collection_meta_answer(OrdGateway& ord, const std::string& id, Deadline deadline);
// ord keeps no specs, compositions or trait scores: 404, so the viewer shows plain frames and grids.
Reply nothing_for(std::string_view resource, const std::string& id);
// The content (`range` cut as asked, reading no more of it than needed) or ord's preview of it.
Reply raw_answer(OrdGateway& ord, const std::string& id, const std::string& range, Deadline deadline);
Reply frame_answer(OrdGateway& ord, const std::string& id, Deadline deadline);
// Reply for an answer of ord's that passes through: status, type, body and the headers content relies on.
Reply relayed(const OrdReply& reply);
// 502 {"ok": false, "error": the failure}.
Reply failure_reply(const Error& error);

}  // namespace velkor::viewer_api
