/*
 * Drives one load as a chain of queued requests around a shared LoadRun: the output, its content
 * offsets, then side reads for shared offsets and one content spec per offset, and at the end the
 * composition. Answers are stored by group and item index, so their arrival order does not matter.
 * The last spec answer triggers compose, which passes the result to `done`. A failure of the
 * output, the offsets or the composition ends in a result holding only a message, while a failed
 * side read or spec just leaves that item with less known about it.
 */
#include "viewer/utxo_loader.h"

#include <memory>
#include <variant>

#include "api/json_response.h"
#include "api/resource_paths.h"
#include "model/content_offsets.h"
#include "viewer/request_queue.h"
#include "viewer/side_marker.h"
#include "viewer/structural_composition.h"
#include "viewer/utxo_member.h"
#include "viewer/utxo_placements.h"

namespace velkor::viewer {

namespace {

// Why a load stops short.
struct OutputRefused {};
struct NoInscriptions {};
using LoadFailure = std::variant<OutputRefused, NoInscriptions, api::ReadFailure, CompositionFailure>;

// What the view says for each: a failure's own words where it has any.
std::string failure_text(const LoadFailure& failure) {
  if (std::holds_alternative<OutputRefused>(failure)) return "Could not load UTXO output.";
  if (std::holds_alternative<NoInscriptions>(failure)) return "No inscriptions found in this UTXO.";
  // Only two alternatives remain after the tests above, so when this is null the std::get below
  // must find a CompositionFailure.
  const auto* unread = std::get_if<api::ReadFailure>(&failure);
  const std::string& said = unread ? unread->description : std::get<CompositionFailure>(failure).description;
  return said.empty() ? "Could not load UTXO." : said;
}

api::RequestOptions no_store(platform::Headers headers = {}) {
  return {platform::CacheMode::NoStore, std::move(headers)};
}

// True only for an answer that arrived with a non-ok status. A request that got no answer gives
// false and is left to read_json to turn into a failure.
bool refused(const api::ApiResult& answer) { return answer && !answer.value().ok(); }

// One offset of the output: its inscriptions, what their side reads found, and what it comes down to.
struct OffsetGroup {
  std::vector<model::Placement> items;
  // Parallel to `items`; stays empty for a lone item, which needs no side read.
  std::vector<std::optional<Face>> faces;
  // Side reads still awaited; the offset is settled when this reaches zero.
  std::size_t unread = 0;
  // Set at once for a lone item, otherwise by the last side read. The content spec cannot be
  // requested before, as its id comes from here.
  std::optional<SettledOffset> settled;
  // Filled by take_spec and moved out by compose.
  std::optional<model::MemberRecord> member;
};

// One load's progress. Every request callback holds it, so it lives until the last answer.
class LoadRun : public std::enable_shared_from_this<LoadRun> {
 public:
  LoadRun(const api::ApiClient& api, std::string utxo, ui::LoadTicket ticket, UtxoLoadCallbacks callbacks)
      : requests_(RequestQueue::create(
            api, {.one_at_a_time = utxo_requests_in_flight, .multiplexed = utxo_requests_in_flight_multiplexed},
            std::move(ticket))),
        utxo_(std::move(utxo)),
        callbacks_(std::move(callbacks)) {}

  // Kept apart from the constructor because shared_from_this needs an object that a shared_ptr
  // already owns.
  void start() {
    requests_->push(api::resource_path(api_paths::output, utxo_), no_store(),
                    [self = shared_from_this()](api::ApiResult answer) {
                      if (refused(answer)) return self->fail(OutputRefused{});
                      auto outcome = api::read_json(answer);
                      if (!outcome) return self->fail(std::move(outcome).error());
                      self->request_offsets();
                    });
  }

 private:
  void request_offsets() {
    requests_->push(api::resource_path(api_paths::content_offsets, utxo_), no_store(),
                    [self = shared_from_this()](api::ApiResult answer) {
                      // A refusal counts as an empty list, so the load ends with the
                      // no-inscriptions message instead of an error of its own.
                      if (refused(answer)) return self->read_offsets({});
                      auto outcome = api::read_json(answer);
                      if (!outcome) return self->fail(std::move(outcome).error());
                      self->read_offsets(model::read_content_offsets(outcome.value().body));
                    });
  }

  // Builds every group before sending anything, so the total is final when first reported and the
  // indexes held by callbacks stay valid. Offsets with 1, 3 and 1 items give 3 side reads plus 3
  // specs, a total of 6.
  void read_offsets(const model::ContentOffsets& offsets) {
    for (auto& items : group_by_offset(offsets.entries)) {
      OffsetGroup group;
      group.items = std::move(items);
      if (group.items.size() == 1) {
        group.settled = SettledOffset{group.items.front(), std::nullopt};
      } else {
        group.faces.resize(group.items.size());
        group.unread = group.items.size();
        progress_.total += group.items.size();
      }
      progress_.total += 1;  // its content spec
      groups_.push_back(std::move(group));
    }
    // Without groups no spec answer will arrive to trigger compose, so it is called here.
    if (groups_.empty()) return compose();
    report_progress();
    for (std::size_t g = 0; g < groups_.size(); ++g) {
      if (groups_[g].settled) continue;
      for (std::size_t item = 0; item < groups_[g].items.size(); ++item) read_side(g, item);
    }
    // Lone items at the start are settled already, so their specs need not wait for a side read.
    request_settled_specs();
  }

  void read_side(std::size_t g, std::size_t item) {
    requests_->push(api::resource_path(api_paths::raw_inscription, groups_[g].items[item].id),
                    no_store({{"Range", std::string(api::side_read_range)}}),
                    [self = shared_from_this(), g, item](api::ApiResult answer) {
                      // A failed read counts as no marker found. take_side has to run for it all
                      // the same, or `unread` would never reach zero and the load would not
                      // finish.
                      bool read = answer && answer.value().ok();
                      self->take_side(g, item, read ? find_side_marker(answer.value().body) : std::nullopt);
                    });
  }

  void take_side(std::size_t g, std::size_t item, std::optional<Face> face) {
    OffsetGroup& group = groups_[g];
    group.faces[item] = face;
    if (--group.unread == 0) group.settled = settle_shared_offset(group.items, group.faces);
    answered();
    request_settled_specs();
  }

  // Specs go out in offset order: the next one waits until its offset is settled.
  void request_settled_specs() {
    // next_spec_ only moves forward, so each spec is requested once. With offsets lone, shared,
    // lone, the first call sends spec 0 and stops at 1; once 1 is settled, the next call sends
    // both 1 and 2.
    for (; next_spec_ < groups_.size() && groups_[next_spec_].settled; ++next_spec_) {
      requests_->push(
          api::resource_path(api_paths::content_spec, groups_[next_spec_].settled->retained.id), no_store(),
          [self = shared_from_this(), g = next_spec_](api::ApiResult answer) { self->take_spec(g, answer); });
    }
  }

  void take_spec(std::size_t g, const api::ApiResult& answer) {
    groups_[g].member = read_member(groups_[g].settled->retained, answer);
    ++specs_answered_;
    answered();
    // A spec is requested only for a settled group, so when all have answered, every group has
    // both `settled` and `member`, which compose dereferences unchecked.
    if (specs_answered_ == groups_.size()) compose();
  }

  void answered() {
    ++progress_.answered;
    report_progress();
  }

  // `progress` may be left unset; `done` is called without a check and must be set.
  void report_progress() {
    if (callbacks_.progress) callbacks_.progress(progress_);
  }

  // Everything in offset order, whatever order the answers came in.
  void compose() {
    UtxoLoadResult result;
    std::vector<model::MemberRecord> members;
    for (auto& group : groups_) {
      if (group.settled->pair) result.pairs.push_back(*group.settled->pair);
      model::MemberRecord& member = *group.member;
      // The first qualifying spec in offset order is the root.
      if (!result.rootId && member.spec && model::qualifies_as_root(*member.spec)) {
        result.rootId = member.placement.id;
        result.root_spec = member.spec;
      }
      result.placements.push_back(group.settled->retained);
      // Moved only after the root's id and spec have been copied from it.
      members.push_back(std::move(member));
    }
    auto composed = compose_structure(members);
    if (!composed) return fail(std::move(composed).error());
    if (groups_.empty()) return fail(NoInscriptions{});
    result.groups = std::move(composed).value();
    callbacks_.done(std::move(result));
  }

  void fail(const LoadFailure& failure) {
    // Starts from a fresh result, so nothing gathered before the failure reaches the view.
    UtxoLoadResult failed;
    failed.message = failure_text(failure);
    callbacks_.done(std::move(failed));
  }

  std::shared_ptr<RequestQueue> requests_;
  std::string utxo_;
  UtxoLoadCallbacks callbacks_;
  std::vector<OffsetGroup> groups_;
  std::size_t next_spec_ = 0;
  std::size_t specs_answered_ = 0;
  UtxoLoadProgress progress_;
};

}  // namespace

void load_utxo(const api::ApiClient& api, std::string utxo, ui::LoadTicket ticket, UtxoLoadCallbacks callbacks) {
  // The temporary pointer ends with this statement; the callback queued by start holds the copy
  // that keeps the run alive.
  std::make_shared<LoadRun>(api, std::move(utxo), std::move(ticket), std::move(callbacks))->start();
}

}  // namespace velkor::viewer
