#include "viewer/utxo_loader.h"

#include <memory>

#include "api/json_response.h"
#include "api/resource_paths.h"
#include "viewer/side_marker.h"
#include "viewer/structural_composition.h"
#include "viewer/utxo_member.h"
#include "viewer/utxo_placements.h"

namespace velkor::viewer {

namespace {

constexpr const char* no_inscriptions = "No inscriptions found in this UTXO.";

api::RequestOptions no_store(platform::Headers headers = {}) {
  return {platform::CacheMode::NoStore, std::move(headers)};
}

const platform::HttpResponse* refused(const api::ApiResult& answer) {
  const auto* response = std::get_if<platform::HttpResponse>(&answer);
  return response && !response->ok() ? response : nullptr;
}

// One load's progress. Every request callback holds it, so it lives until the last answer.
class LoadRun : public std::enable_shared_from_this<LoadRun> {
 public:
  LoadRun(const api::ApiClient& api, std::string utxo, std::function<void(UtxoLoadResult)> done)
      : api_(api), utxo_(std::move(utxo)), done_(std::move(done)) {}

  void start() {
    api_.apiRequest(api::output_path(utxo_), no_store(), [self = shared_from_this()](api::ApiResult answer) {
      if (refused(answer)) return self->fail("Could not load UTXO output.");
      auto outcome = api::read_json(answer);
      if (auto* failure = std::get_if<api::ReadFailure>(&outcome)) return self->fail(failure->description);
      self->request_offsets();
    });
  }

 private:
  void request_offsets() {
    api_.apiRequest(api::content_offsets_path(utxo_), no_store(), [self = shared_from_this()](api::ApiResult answer) {
      if (refused(answer)) return self->read_offsets(js::Json::object());
      auto outcome = api::read_json(answer);
      if (auto* failure = std::get_if<api::ReadFailure>(&outcome)) return self->fail(failure->description);
      self->read_offsets(std::get<api::JsonResponse>(outcome).body);
    });
  }

  void read_offsets(const js::Json& body) {
    offset_groups_ = group_by_offset(read_placements(body));
    settle_next_offset();
  }

  // Offsets one after the other; the side reads of one shared offset all at once.
  void settle_next_offset() {
    while (next_offset_ < offset_groups_.size() && offset_groups_[next_offset_].size() == 1) {
      retained_.push_back(offset_groups_[next_offset_++].front());
    }
    if (next_offset_ == offset_groups_.size()) return request_next_spec();
    const auto& shared = offset_groups_[next_offset_];
    auto faces = std::make_shared<std::vector<std::optional<Face>>>(shared.size());
    auto waiting = std::make_shared<std::size_t>(shared.size());
    for (std::size_t item = 0; item < shared.size(); ++item) {
      read_side(shared[item].id, [self = shared_from_this(), faces, waiting, item](std::optional<Face> face) {
        (*faces)[item] = face;
        if (--*waiting == 0) self->finish_shared_offset(*faces);
      });
    }
  }

  void finish_shared_offset(const std::vector<std::optional<Face>>& faces) {
    SettledOffset settled = settle_shared_offset(offset_groups_[next_offset_], faces);
    retained_.push_back(settled.retained);
    if (settled.pair) result_.pairs.push_back(*settled.pair);
    ++next_offset_;
    settle_next_offset();
  }

  void read_side(const std::string& id, std::function<void(std::optional<Face>)> found) {
    api_.apiRequest(api::raw_inscription_path(id), no_store({{"Range", std::string(api::side_read_range)}}),
                    [found = std::move(found)](api::ApiResult answer) {
                      const auto* response = std::get_if<platform::HttpResponse>(&answer);
                      found(response && response->ok() ? find_side_marker(response->body) : std::nullopt);
                    });
  }

  void request_next_spec() {
    if (members_.size() == retained_.size()) return compose();
    const model::Placement& placement = retained_[members_.size()];
    api_.apiRequest(api::content_spec_path(placement.id), no_store(),
                    [self = shared_from_this()](api::ApiResult answer) { self->take_spec(answer); });
  }

  void take_spec(const api::ApiResult& answer) {
    model::MemberRecord member = read_member(retained_[members_.size()], answer);
    // The first qualifying spec in offset order stays the root.
    if (!result_.rootId && member.spec && qualifies_as_root(*member.spec)) {
      result_.rootId = member.placement.id;
      result_.rootSpec = member.spec;
    }
    members_.push_back(std::move(member));
    request_next_spec();
  }

  void compose() {
    auto composed = compose_structure(members_);
    if (auto* failure = std::get_if<CompositionFailure>(&composed)) return fail(failure->message);
    if (retained_.empty()) return fail(no_inscriptions);
    result_.placements = std::move(retained_);
    result_.groups = std::get<std::vector<model::StructuralGroup>>(std::move(composed));
    done_(std::move(result_));
  }

  void fail(const std::string& message) {
    UtxoLoadResult failed;
    failed.message = message.empty() ? "Could not load UTXO." : message;
    done_(std::move(failed));
  }

  const api::ApiClient& api_;
  std::string utxo_;
  std::function<void(UtxoLoadResult)> done_;
  std::vector<std::vector<model::Placement>> offset_groups_;
  std::size_t next_offset_ = 0;
  std::vector<model::Placement> retained_;
  std::vector<model::MemberRecord> members_;
  UtxoLoadResult result_;
};

}  // namespace

void load_utxo(const api::ApiClient& api, std::string utxo, std::function<void(UtxoLoadResult)> done) {
  std::make_shared<LoadRun>(api, std::move(utxo), std::move(done))->start();
}

}  // namespace velkor::viewer
