/*
 * Answers viewer requests by asking an ord server through OrdGateway and reshaping what comes
 * back. The answers that read ord check the form of the input before any request, pass a gateway
 * failure on as 502 and turn an empty result into 404 before they build JSON. One Deadline goes
 * into each nested call, so an answer made of several reads still has a single time limit. Raw and
 * frame answers relay ord's reply instead of building JSON.
 */
#include "ord_answers.h"

#include "../byte_range.h"
#include "viewer_input.h"
#include "viewer_records.h"

namespace velkor::viewer_api {
namespace {

using Json = nlohmann::json;

// Headers of ord's that content needs as ord sent them: its sandboxing policy above all.
constexpr const char* relayed_headers[] = {"Content-Security-Policy", "Cache-Control", "Content-Language"};

std::string at_ord(const OrdGateway& ord) { return " on the ord server at " + ord.client().url().text() + "."; }

// Used for malformed ids as well as unknown ones, so the client sees the same 404 for both.
Reply no_inscription(const OrdGateway& ord, const std::string& query) {
  return not_found_reply("No inscription " + query + at_ord(ord));
}

Reply no_output(const OrdGateway& ord, const std::string& output) {
  return not_found_reply("No output " + output + at_ord(ord));
}

std::optional<OrdInscription> parent_of(OrdGateway& ord, const OrdInscription& inscription, Deadline deadline) {
  // front() below needs at least one parent. With several, the first stands for the collection.
  if (inscription.parents.empty()) return std::nullopt;
  // The collection is a nicety: a parent that cannot be read leaves it out.
  auto parent = ord.inscription(inscription.parents.front(), Freshness::Settled, deadline);
  return parent.ok() ? parent.value() : std::nullopt;
}

// The inscriptions of an output, placed by offset; none when ord knows no such output.
ErrorOr<std::optional<std::vector<PlacedInscription>>> output_contents(OrdGateway& ord, const std::string& output,
                                                                       Deadline deadline) {
  // The nested result keeps three outcomes apart: an Error when a read fails, none when ord knows
  // no such output, and otherwise a list.
  const auto answer = TRY(ord.output(output, deadline));
  if (!answer) return std::optional<std::vector<PlacedInscription>>();
  const auto held = TRY(ord.inscriptions(answer->output.inscriptions, Freshness::Current, deadline));
  return std::optional(placed_in(output, held));
}

Reply resolve_output(OrdGateway& ord, const std::string& output, Deadline deadline) {
  const auto answer = ord.output(output, deadline);
  if (!answer.ok()) return failure_reply(answer.error());
  if (!answer.value()) return no_output(ord, output);
  // Must be settled before the contents are read, because output_contents does not report whether
  // the output is spent.
  if (answer.value()->output.spent)
    return not_found_reply("The output " + output + " is spent; its inscriptions moved on.");
  const auto contents = output_contents(ord, output, deadline);
  if (!contents.ok()) return failure_reply(contents.error());
  // The contents are read with a second request for the output. Should ord no longer know it by
  // then, the answer lists no inscriptions.
  return json_reply(200, output_resolve(output, contents.value().value_or(std::vector<PlacedInscription>{})));
}

Reply resolve_satpoint(OrdGateway& ord, const std::string& input, Deadline deadline) {
  // The result is dereferenced at once, so the input must be one that input_kind calls a Satpoint,
  // as resolve_answer ensures.
  const Satpoint satpoint = *read_satpoint(input);
  const auto contents = output_contents(ord, satpoint.output, deadline);
  if (!contents.ok()) return failure_reply(contents.error());
  for (const PlacedInscription& item : contents.value().value_or(std::vector<PlacedInscription>{})) {
    // Only an exact offset counts: a satpoint with offset 546 passes over an inscription placed at
    // 0.
    if (item.offset != satpoint.offset) continue;
    const auto inscription = ord.inscription(item.id, Freshness::Settled, deadline);
    if (!inscription.ok()) return failure_reply(inscription.error());
    // The first readable match wins; one that ord does not know is passed over and the search goes
    // on. An unknown output gives an empty loop and so the 404 below.
    if (inscription.value()) return json_reply(200, inscription_resolve(*inscription.value()));
  }
  return not_found_reply("No inscription at satpoint " + input + at_ord(ord));
}

Reply resolve_inscription(OrdGateway& ord, const std::string& query, Deadline deadline) {
  const auto inscription = ord.inscription(query, Freshness::Settled, deadline);
  if (!inscription.ok()) return failure_reply(inscription.error());
  if (!inscription.value()) return no_inscription(ord, query);
  return json_reply(200, inscription_resolve(*inscription.value()));
}

}  // namespace

// 502 keeps trouble with ord apart from a 404, which says that the thing asked for was not found.
Reply failure_reply(const Error& error) { return json_reply(502, resolve_failure(error.message)); }

Reply resolve_answer(OrdGateway& ord, const std::string& typed, Deadline deadline) {
  // Classification, requests and messages all use the normalised text, not what was typed.
  const std::string input = normal_input(typed);
  switch (input_kind(input)) {
    case InputKind::InscriptionId:
    case InputKind::Number: return resolve_inscription(ord, input, deadline);
    case InputKind::Output: return resolve_output(ord, input, deadline);
    case InputKind::Satpoint: return resolve_satpoint(ord, input, deadline);
    // Input of no known kind gets its 404 without a request to ord.
    case InputKind::Unknown: break;
  }
  return not_found_reply("No inscription matches this input.");
}

Reply content_info_answer(OrdGateway& ord, const std::string& id, Deadline deadline) {
  if (!is_inscription_id(id)) return no_inscription(ord, id);
  const auto inscription = ord.inscription(id, Freshness::Current, deadline);
  if (!inscription.ok()) return failure_reply(inscription.error());
  if (!inscription.value()) return no_inscription(ord, id);
  // The parent is optional here: without one the answer is still 200.
  return json_reply(200, content_info(*inscription.value(), parent_of(ord, *inscription.value(), deadline)));
}

Reply content_offsets_answer(OrdGateway& ord, const std::string& output, Deadline deadline) {
  if (!is_output(output)) return no_output(ord, output);
  const auto contents = output_contents(ord, output, deadline);
  if (!contents.ok()) return failure_reply(contents.error());
  // Only an output unknown to ord is a 404; one that holds no inscriptions is a 200.
  if (!contents.value()) return no_output(ord, output);
  return json_reply(200, content_offsets(*contents.value()));
}

Reply output_answer(OrdGateway& ord, const std::string& output, Deadline deadline) {
  if (!is_output(output)) return no_output(ord, output);
  const auto answer = ord.output(output, deadline);
  if (!answer.ok()) return failure_reply(answer.error());
  if (!answer.value()) return no_output(ord, output);
  return json_reply(200, answer.value()->body);
}

Reply collection_meta_answer(OrdGateway& ord, const std::string& id, Deadline deadline) {
  if (!is_inscription_id(id)) return no_inscription(ord, id);
  const auto inscription = ord.inscription(id, Freshness::Settled, deadline);
  if (!inscription.ok()) return failure_reply(inscription.error());
  if (!inscription.value()) return no_inscription(ord, id);
  const auto parent = parent_of(ord, *inscription.value(), deadline);
  // The collection is made from the parent, so its absence ends in 404 here, where
  // content_info_answer goes on without it.
  if (!parent) return not_found_reply("Inscription " + id + " has no parent to stand for its collection.");
  return json_reply(200, collection_meta(*inscription.value(), *parent));
}

Reply nothing_for(std::string_view resource, const std::string& id) {
  return not_found_reply("An ord server keeps no " + std::string(resource) + " for " + id + ".");
}

Reply relayed(const OrdReply& reply) {
  // The status is kept, so ord's own 404 reaches the viewer as a 404 and not as a 502.
  Reply relay{.status = reply.status, .content_type = reply.content_type, .body = reply.body};
  if (relay.content_type.empty()) relay.content_type = "application/octet-stream";
  for (const char* name : relayed_headers) {
    // header() gives an empty text for an absent header, which is then left out. Headers not on
    // the list are dropped, among them Content-Encoding, which would no longer fit a body the
    // client has decoded.
    if (auto value = reply.header(name); !value.empty()) relay.headers.emplace_back(name, std::move(value));
  }
  return relay;
}

Reply raw_answer(OrdGateway& ord, const std::string& id, const std::string& range, Deadline deadline) {
  if (!is_inscription_id(id)) return no_inscription(ord, id);
  // A range that needs only part of the content sets a read limit; otherwise none is passed.
  const auto needed = bytes_needed(range);
  const auto content = ord.content(id, needed ? std::optional<std::size_t>(*needed) : std::nullopt, deadline);
  if (!content.ok()) return failure_reply(content.error());
  // A body cut at the limit is not the whole content, so apply_range is told whether it is
  // complete.
  return apply_range(relayed(content.value()), range, content.value().complete);
}

Reply frame_answer(OrdGateway& ord, const std::string& id, Deadline deadline) {
  // The id becomes part of ord's path below, so only a well-formed one may get past this line.
  if (!is_inscription_id(id)) return no_inscription(ord, id);
  const auto preview = ord.pass_through("/preview/" + id, true, deadline);
  if (!preview.ok()) return failure_reply(preview.error());
  return relayed(preview.value());
}

}  // namespace velkor::viewer_api
