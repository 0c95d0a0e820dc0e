/*
 * Answers questions about inscriptions, outputs and content by looking in the caches first and
 * asking ord through client_ on a miss. Record lookups pass through json_record, which picks
 * between the JSON API and a recursive address; batches try one POST before falling back to single
 * lookups. Each inscription read from ord is remembered by id and its number is mapped to that id,
 * so later lookups by either can skip ord. The json_api_off_ flag is shared by these paths and,
 * once set, stays set for the life of the gateway.
 */
#include "ord_gateway.h"

#include "viewer_input.h"

namespace velkor::viewer_api {
namespace {

using Json = nlohmann::json;

// Counted in entries, since remember() stores at the default cost of 1; the limit applies to
// inscriptions_ and numbers_ separately.
constexpr std::size_t inscription_budget = 20'000;
constexpr std::size_t output_budget = 2'000;
// Counted in bytes of body: 64 MiB over content and immutable pass-through answers together. A
// single body above this is not cached at all.
constexpr std::size_t content_budget = 64 * 1024 * 1024;
constexpr std::size_t batch_size = 500;
constexpr auto current_age = std::chrono::seconds(3);

// Settled accepts an entry of any age, while Current accepts one up to 3 seconds old, so a burst
// of requests for one inscription costs ord a single lookup.
RecentCache<OrdInscription>::Clock::duration max_age(Freshness freshness) {
  if (freshness == Freshness::Settled) return RecentCache<OrdInscription>::any_age;
  return current_age;
}

// A prefix test, so "application/json; charset=utf-8" counts as JSON too.
bool is_json(const OrdReply& reply) { return reply.content_type.starts_with("application/json"); }

}  // namespace

OrdGateway::OrdGateway(OrdClient client)
    : client_(std::move(client)),
      inscriptions_(inscription_budget),
      numbers_(inscription_budget),
      outputs_(output_budget),
      contents_(content_budget) {}

Error OrdGateway::not_json() const {
  return Error{"The ord server at " + client_.url().text() + " does not answer with JSON."};
}

// An empty optional means ord answered 404; an error means the call failed or the answer was not
// usable JSON. A caller with no recursive equivalent passes an empty recursive_path.
ErrorOr<std::optional<Json>> OrdGateway::json_record(const std::string& path, const std::string& recursive_path,
                                                     Deadline deadline) {
  OrdReply reply;
  if (!json_api_off_) {
    reply = TRY(client_.get_json(path, deadline));
    // ord answers 406 to "Accept: application/json" when its JSON API is off.
    if (reply.status == 406) json_api_off_ = true;
  }
  // Tested again rather than as an else: a 406 just received sets the flag, and this same call
  // then goes on to the recursive address.
  if (json_api_off_) {
    if (recursive_path.empty()) {
      return Error{"The ord server at " + client_.url().text() + " answers this only with its JSON API on."};
    }
    reply = TRY(client_.get(recursive_path, std::nullopt, deadline));
  }
  if (reply.status == 404) return std::optional<Json>();
  if (reply.status != 200 || !is_json(reply)) return not_json();
  // Parsing with exceptions off yields a discarded value for malformed text, which becomes an
  // ordinary error below.
  Json record = Json::parse(reply.body, nullptr, false);
  if (record.is_discarded()) return not_json();
  return std::optional<Json>(std::move(record));
}

// The number is keyed by its decimal text, so number -12 is found by the query "-12".
void OrdGateway::remember(const OrdInscription& inscription) {
  inscriptions_.store(inscription.id, inscription);
  numbers_.store(std::to_string(inscription.number), inscription.id);
}

ErrorOr<std::optional<OrdInscription>> OrdGateway::fetch_inscription(const std::string& query, Deadline deadline) {
  const bool by_id = is_inscription_id(query);
  // Only an id has a recursive address here; a number leaves it empty and gets json_record's error
  // when the JSON API is off.
  const auto record = TRY(json_record("/inscription/" + query, by_id ? "/r/inscription/" + query : "", deadline));
  if (!record) return std::optional<OrdInscription>();
  auto inscription = read_ord_inscription(*record);
  if (!inscription) return not_json();
  remember(*inscription);
  return inscription;
}

// Turning a known number into its id first lets it hit the inscription cache, and lets a stale or
// evicted record be fetched again even with the JSON API off. An unknown number goes to ord as
// typed.
ErrorOr<std::optional<OrdInscription>> OrdGateway::inscription(const std::string& query, Freshness freshness,
                                                               Deadline deadline) {
  std::string id = query;
  if (!is_inscription_id(query)) {
    if (auto known = numbers_.find(query)) id = *known;
  }
  if (is_inscription_id(id)) {
    if (auto cached = inscriptions_.find(id, max_age(freshness))) return std::optional<OrdInscription>(*cached);
  }
  return fetch_inscription(id, deadline);
}

// Results come in ord's order and may be fewer than the ids asked for; inscriptions() puts them
// back in place. One unreadable record fails the call, though records before it are already
// remembered.
ErrorOr<std::vector<OrdInscription>> OrdGateway::fetch_batch(const std::vector<std::string>& ids, Deadline deadline) {
  std::vector<OrdInscription> found;
  if (!json_api_off_) {
    const OrdReply reply = TRY(client_.post_json("/inscriptions", Json(ids).dump(), deadline));
    if (reply.status == 406) json_api_off_ = true;
    if (reply.status == 200) {
      const Json records = Json::parse(reply.body, nullptr, false);
      if (!is_json(reply) || !records.is_array()) return not_json();
      for (const Json& record : records) {
        auto inscription = read_ord_inscription(record);
        if (!inscription) return not_json();
        remember(*inscription);
        found.push_back(std::move(*inscription));
      }
      return found;
    }
    // ord fails a whole batch over one id it does not know: ask for each.
    if (reply.status != 404 && reply.status != 406) return not_json();
  }
  // Reached when the JSON API is off or the batch got 404. Ids ord does not know are skipped here,
  // and all the lookups share the one deadline.
  for (const std::string& id : ids) {
    if (auto inscription = TRY(fetch_inscription(id, deadline))) found.push_back(std::move(*inscription));
  }
  return found;
}

ErrorOr<std::vector<OrdInscription>> OrdGateway::inscriptions(const std::vector<std::string>& ids, Freshness freshness,
                                                              Deadline deadline) {
  // One slot per requested position keeps the caller's order whatever order the batches answer in;
  // slots still empty at the end are left out.
  std::vector<std::optional<OrdInscription>> slots(ids.size());
  std::vector<std::string> missing;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    slots[i] = inscriptions_.find(ids[i], max_age(freshness));
    if (!slots[i]) missing.push_back(ids[i]);
  }
  // With 1,200 missing ids this sends batches of 500, 500 and 200; the min() keeps the last one
  // inside the vector.
  for (std::size_t start = 0; start < missing.size(); start += batch_size) {
    const std::vector<std::string> batch(
        missing.begin() + static_cast<std::ptrdiff_t>(start),
        missing.begin() + static_cast<std::ptrdiff_t>(std::min(missing.size(), start + batch_size)));
    for (OrdInscription& inscription : TRY(fetch_batch(batch, deadline))) {
      // Scans all positions because ids may repeat: one record fills each empty slot with its id.
      for (std::size_t i = 0; i < ids.size(); ++i) {
        if (!slots[i] && ids[i] == inscription.id) slots[i] = inscription;
      }
    }
  }
  std::vector<OrdInscription> found;
  for (auto& slot : slots) {
    if (slot) found.push_back(std::move(*slot));
  }
  return found;
}

ErrorOr<std::optional<OrdOutputAnswer>> OrdGateway::output(const std::string& outpoint, Deadline deadline) {
  if (auto cached = outputs_.find(outpoint, current_age)) return std::optional<OrdOutputAnswer>(std::move(*cached));
  auto record = TRY(json_record("/output/" + outpoint, "/r/utxo/" + outpoint, deadline));
  if (!record) return std::optional<OrdOutputAnswer>();
  auto output = read_ord_output(*record);
  if (!output) return not_json();
  // The record is moved only after read_ord_output has read it, and the cache gets its own copy
  // before the answer is moved out.
  OrdOutputAnswer answer{std::move(*output), std::move(*record)};
  outputs_.store(outpoint, answer);
  return std::optional<OrdOutputAnswer>(std::move(answer));
}

ErrorOr<OrdReply> OrdGateway::content(const std::string& id, std::optional<std::size_t> limit, Deadline deadline) {
  const std::string path = "/content/" + id;
  if (auto cached = contents_.find(path)) return std::move(*cached);
  OrdReply reply = TRY(client_.get(path, limit, deadline));
  // A body cut at the limit is not stored, as it would later be served as the whole content.
  if (reply.status == 200 && reply.complete) contents_.store(path, reply, reply.body.size());
  return reply;
}

// Shares contents_ and its path keys with content(). Answers that may change skip the cache both
// ways, and a status other than 200 is not kept, so a failure is asked again next time.
ErrorOr<OrdReply> OrdGateway::pass_through(const std::string& path, bool immutable, Deadline deadline) {
  if (immutable) {
    if (auto cached = contents_.find(path)) return std::move(*cached);
  }
  OrdReply reply = TRY(client_.get(path, std::nullopt, deadline));
  if (immutable && reply.status == 200) contents_.store(path, reply, reply.body.size());
  return reply;
}

}  // namespace velkor::viewer_api
