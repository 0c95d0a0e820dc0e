// A UTXO's structure as the loader reads it: offsets into placements, shared offsets settled by the faces
// their side reads found, each retained member's content spec read, and the structural composition.
// Input: {"entries": [...], "faces": "fb.", "specs": [<content-spec body per retained member>]}.
#include <string>
#include <vector>

#include "core/js_value.h"
#include "fuzz_input.h"
#include "model/content_offsets.h"
#include "viewer/structural_composition.h"
#include "viewer/utxo_member.h"
#include "viewer/utxo_placements.h"

namespace viewer = velkor::viewer;
namespace model = velkor::model;
namespace js = velkor::js;

namespace {

std::optional<viewer::Face> face_at(const std::string& faces, std::size_t at) {
  if (at >= faces.size()) return std::nullopt;
  if (faces[at] == 'f') return viewer::Face::Front;
  if (faces[at] == 'b') return viewer::Face::Back;
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto input = js::parse(velkor::fuzz::text_of(data, size));
  if (!input) return 0;
  const std::string faces = js::text_of(js::member(*input, "faces")).value_or("");
  std::size_t next_face = 0;
  std::vector<model::Placement> retained;
  for (const auto& shared : viewer::group_by_offset(model::read_content_offsets(*input).entries)) {
    if (shared.size() == 1) {
      retained.push_back(shared.front());
      continue;
    }
    std::vector<std::optional<viewer::Face>> found;
    for (std::size_t i = 0; i < shared.size(); ++i) found.push_back(face_at(faces, next_face++));
    retained.push_back(viewer::settle_shared_offset(shared, found).retained);
  }
  const js::Json* specs = js::member(*input, "specs");
  std::vector<model::MemberRecord> members;
  for (std::size_t i = 0; i < retained.size(); ++i) {
    std::string body = specs && specs->is_array() && i < specs->size() ? (*specs)[i].dump() : "null";
    members.push_back(viewer::read_member(retained[i], velkor::platform::HttpResponse{200, {}, std::move(body)}));
    if (members.back().spec) model::qualifies_as_root(*members.back().spec);
  }
  // The one refusal names the duplicated group.
  const auto composed = viewer::compose_structure(members);
  if (!composed.ok() && composed.error().description.rfind("Duplicate structural group ", 0) != 0) __builtin_trap();
  return 0;
}
