#pragma once
// What the viewer API asks of ord, answered from a bounded cache where ord's records cannot have changed.
// Uses ord's JSON API and falls back to its recursive /r/ endpoints, which always answer JSON, when the
// server runs with the JSON API off.

#include <atomic>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "common/error_or.h"
#include "ord_client.h"
#include "ord_records.h"
#include "recent_cache.h"

namespace velkor::viewer_api {

// How old a cached record may be for its use. An inscription's number, content and block never change;
// where it sits and who owns it change with every transfer.
enum class Freshness { Settled, Current };

struct OrdOutputAnswer {
  OrdOutput output;
  nlohmann::json body;  // ord's own record, as it answered
};

class OrdGateway {
 public:
  explicit OrdGateway(OrdClient client);

  // By id or number; none when ord knows no such inscription.
  ErrorOr<std::optional<OrdInscription>> inscription(const std::string& query, Freshness freshness, Deadline deadline);
  // Every inscription of `ids` that ord knows, in the order given, fetched in batches.
  ErrorOr<std::vector<OrdInscription>> inscriptions(const std::vector<std::string>& ids, Freshness freshness,
                                                    Deadline deadline);
  // None when ord knows no such output.
  ErrorOr<std::optional<OrdOutputAnswer>> output(const std::string& outpoint, Deadline deadline);
  // An inscription's content, at most `limit` bytes of it when a limit is given.
  ErrorOr<OrdReply> content(const std::string& id, std::optional<std::size_t> limit, Deadline deadline);
  // Any other GET of ord's, as ord answers it; `immutable` answers are kept in the cache.
  ErrorOr<OrdReply> pass_through(const std::string& path, bool immutable, Deadline deadline);

  const OrdClient& client() const { return client_; }

 private:
  ErrorOr<std::optional<nlohmann::json>> json_record(const std::string& path, const std::string& recursive_path,
                                                     Deadline deadline);
  ErrorOr<std::optional<OrdInscription>> fetch_inscription(const std::string& query, Deadline deadline);
  ErrorOr<std::vector<OrdInscription>> fetch_batch(const std::vector<std::string>& ids, Deadline deadline);
  void remember(const OrdInscription& inscription);
  Error not_json() const;

  OrdClient client_;
  std::atomic<bool> json_api_off_{false};
  RecentCache<OrdInscription> inscriptions_;
  RecentCache<std::string> numbers_;  // number → id
  RecentCache<OrdOutputAnswer> outputs_;
  RecentCache<OrdReply> contents_;  // by path, costed in bytes
};

}  // namespace velkor::viewer_api
