/*
 * Drives the UTXO loader and its request queue against a scripted transport, so a test decides
 * what a request gets and when. A load asks for the output, then the offsets, then the side of
 * items that share an offset and the spec of each item that is kept. Load plays a Script through
 * these steps, and same_in_every_order repeats that on fresh loads with different completion
 * orders and demands equal results. Tests of send order, staleness and failures hand out the
 * answers themselves. The last tests run the queue without the loader, under small limits.
 */
#include "viewer/utxo_loader.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>

#include "api/resource_paths.h"
#include "structural_printers.h"
#include "testing/test_app.h"
#include "viewer/request_queue.h"

using namespace velkor;
using model::Placement;
using model::SidePair;
using viewer::UtxoLoadProgress;
using viewer::UtxoLoadResult;
using Urls = std::vector<std::string>;
using Entries = std::vector<std::pair<std::string, double>>;

namespace {

constexpr const char* utxo = "ab12:0";
constexpr const char* marked_back = R"(<html><meta name="velkor:side" content="back"></html>)";
constexpr const char* marked_front = R"(<html><meta name="velkor:side" content="front"></html>)";

std::string offsets_body(const Entries& entries) {
  js::Json list = js::Json::array();
  for (const auto& [id, offset] : entries) list.push_back({{"id", id}, {"offset", offset}});
  return js::Json{{"entries", list}}.dump();
}

// The loader accepts a spec only when source.specId equals the id it asked for, so that id goes
// into the body. With the default empty object the spec is confirmed but declares nothing.
std::string spec_body(const std::string& id, const js::Json& spec = js::Json::object()) {
  return js::Json{{"source", {{"specId", id}}}, {"spec", spec}}.dump();
}

// The resource a request asks for: "output", "offsets", "side <id>" or "spec <id>".
std::string resource(const std::string& url) {
  auto after = [&](std::string_view marker) { return url.substr(url.find(marker) + marker.size()); };
  if (url.find("/ord/output/") != std::string::npos) return "output";
  if (url.find("/content-offsets/") != std::string::npos) return "offsets";
  if (url.find("/content-spec/") != std::string::npos) return "spec " + after("/content-spec/");
  std::string raw = after("/inscription/");
  // Cuts the query off, so "a?raw=1" becomes "side a". Ids stay percent-encoded, and a script must
  // list them that way.
  return "side " + raw.substr(0, raw.find('?'));
}

// One answer of the scripted API; status 0 fails the request with `body` as the description.
struct Reply {
  int status = 200;
  std::string body;
};

// The answers per resource, given in the order its requests are sent. A spec not listed confirms itself
// without declarations.
using Script = std::map<std::string, std::vector<Reply>>;

// In which order the open requests are completed.
enum class Order { AsSent, NewestFirst, Shuffled };
constexpr Order every_order[] = {Order::AsSent, Order::NewestFirst, Order::Shuffled};

const char* order_name(Order order) {
  switch (order) {
    case Order::AsSent: return "as sent";
    case Order::NewestFirst: return "newest first";
    case Order::Shuffled: return "shuffled";
  }
  return "";
}

// One load against a scripted API.
struct Load {
  testkit::TestApp app;
  ui::LoadSequence loads;
  std::optional<UtxoLoadResult> result;
  int finished = 0;
  std::vector<UtxoLoadProgress> progress;
  std::size_t most_in_flight = 0;

  void start() {
    // Both callbacks capture this, so a Load has to stay at its address for as long as answers can
    // arrive.
    viewer::load_utxo(app.api, utxo, loads.begin(),
                      {.progress = [this](UtxoLoadProgress now) { progress.push_back(now); },
                       .done =
                           [this](UtxoLoadResult loaded) {
                             ++finished;
                             result = std::move(loaded);
                           }});
  }

  // The requested paths in order, without the base address and routing prefix.
  Urls paths() const {
    Urls out;
    for (const auto& url : app.transport.urls()) out.push_back(url.substr(url.find("/api/")));
    return out;
  }

  // Returns positions in the transport's full request list, oldest first. Completed requests keep
  // their place in that list, so front is the oldest open request and back the newest, which run
  // relies on for its orders.
  std::vector<std::size_t> open() const {
    std::vector<std::size_t> out;
    const auto& requests = app.transport.requests();
    for (std::size_t i = 0; i < requests.size(); ++i) {
      if (!requests[i].completed) out.push_back(i);
    }
    return out;
  }

  void answer(std::size_t index, const Script& script) {
    const auto& requests = app.transport.requests();
    std::string name = resource(requests[index].request.url);
    std::size_t earlier = 0;
    // Counts the requests for the same resource that were sent before this one, whether or not
    // they are completed. The reply thus depends on send order alone: with two "side a" requests
    // open, the second gets the second Reply even when it is answered first.
    for (std::size_t i = 0; i < index; ++i) earlier += resource(requests[i].request.url) == name ? 1 : 0;
    auto listed = script.find(name);
    if (listed == script.end()) {
      // Only a spec may be left out of the script. The prefix "spec " is five characters long, so
      // substr(5) leaves the id for the confirming body.
      ASSERT_EQ(name.rfind("spec ", 0), 0u) << "no answer scripted for " << name;
      return app.transport.respond(index, 200, spec_body(name.substr(5)));
    }
    ASSERT_LT(earlier, listed->second.size()) << "too few answers scripted for " << name;
    const Reply& reply = listed->second[earlier];
    app.transport.answer(index, reply.status, reply.body);
  }

  // Completes every request, in `order`, until none is open.
  void run(const Script& script, Order order, unsigned seed = 1) {
    std::mt19937 random(seed);
    start();
    // The open requests are read again after each answer, because an answer can send more. The
    // peak is taken before answering, when the requests sent by the previous answer are already
    // counted.
    for (auto waiting = open(); !waiting.empty(); waiting = open()) {
      most_in_flight = std::max(most_in_flight, waiting.size());
      std::size_t pick = 0;
      if (order == Order::NewestFirst) pick = waiting.size() - 1;
      if (order == Order::Shuffled) pick = std::uniform_int_distribution<std::size_t>(0, waiting.size() - 1)(random);
      answer(waiting[pick], script);
      // A fatal assertion inside answer only leaves answer itself. Its request would stay open,
      // and without this check the loop could go on picking it for ever.
      if (testing::Test::HasFatalFailure()) return;
    }
  }
};

Script listing(const Entries& entries, Script more = {}) {
  more["output"] = {{200, "{}"}};
  more["offsets"] = {{200, offsets_body(entries)}};
  return more;
}

// Loads `script` with its answers completed in every order (shuffled with several seeds); every load must
// end once with the same result, which is returned.
UtxoLoadResult same_in_every_order(const Script& script) {
  std::optional<UtxoLoadResult> first;
  for (Order order : every_order) {
    for (unsigned seed : {1u, 2u, 3u}) {
      // The seed matters only to Shuffled, so the other two orders run once, which makes 1 + 1 + 3
      // = 5 loads.
      if (order != Order::Shuffled && seed > 1) continue;
      SCOPED_TRACE(std::string(order_name(order)) + " " + std::to_string(seed));
      auto load = std::make_unique<Load>();
      load->run(script, order, seed);
      EXPECT_EQ(load->finished, 1);
      if (!load->result) return {};
      // AsSent comes first in every_order, so its result is the one the others are compared with.
      if (!first) first = load->result;
      EXPECT_TRUE(*load->result == *first) << "differs from the result of the answers as sent";
    }
  }
  return first.value_or(UtxoLoadResult{});
}

std::vector<std::string> ids_of(const std::vector<Placement>& placements) {
  std::vector<std::string> ids;
  for (const auto& placement : placements) ids.push_back(placement.id);
  return ids;
}

TEST(UtxoLoader, SideReadsOfEveryOffsetTogetherThenSpecsInOffsetOrder) {
  Load load;
  load.start();
  load.app.transport.respond("/ord/output/", 200, "{}");
  ASSERT_EQ(load.paths().size(), 2u) << "the offsets wait for the output";
  load.app.transport.respond("/content-offsets/", 200,
                             offsets_body({{"a", 330}, {"b", 0}, {"c", 330}, {"d", 900}, {"e", 900}}));
  // b stands alone at 0: its spec goes out at once. d's spec waits for the offset 330 before it.
  ASSERT_EQ(load.paths(), (Urls{"/api/viewer-api/ord/output/ab12%3A0", "/api/viewer-api/content-offsets/ab12%3A0",
                                "/api/inscription/a?raw=1", "/api/inscription/c?raw=1", "/api/inscription/d?raw=1",
                                "/api/inscription/e?raw=1", "/api/viewer-api/content-spec/b"}));
  for (const auto& pending : load.app.transport.requests()) {
    EXPECT_EQ(pending.request.cache, platform::CacheMode::NoStore) << pending.request.url;
    bool side_read = pending.request.url.find("raw=1") != std::string::npos;
    // A side read takes only the start of the content: byte ranges include both ends, so 0-131071
    // is 131072 bytes. The other requests must carry no Range value.
    EXPECT_EQ(platform::header_value(pending.request.headers, "Range"), side_read ? "bytes=0-131071" : "")
        << pending.request.url;
  }
  // The total is known as soon as the offsets are: four side reads (a, c, d, e) and one spec for
  // each of the offsets 0, 330 and 900 make 7. The output and offsets requests are not counted.
  EXPECT_EQ(load.progress, (std::vector<UtxoLoadProgress>{{0, 7}}));

  load.app.transport.respond("/inscription/e", 206, marked_back);
  load.app.transport.respond("/inscription/d", 206, "<html>no marker</html>");
  // Offset 900 is settled here, with d in front and e as its back, but its spec is held so that
  // specs go out by offset.
  EXPECT_EQ(load.paths().size(), 7u) << "the content spec of 900 waits for 330";
  load.app.transport.respond("/inscription/c", 206, marked_back);
  EXPECT_EQ(load.paths().size(), 7u);
  load.app.transport.respond("/inscription/a", 206, "<html>no marker</html>");
  EXPECT_EQ(load.paths(), (Urls{"/api/viewer-api/ord/output/ab12%3A0", "/api/viewer-api/content-offsets/ab12%3A0",
                                "/api/inscription/a?raw=1", "/api/inscription/c?raw=1", "/api/inscription/d?raw=1",
                                "/api/inscription/e?raw=1", "/api/viewer-api/content-spec/b",
                                "/api/viewer-api/content-spec/a", "/api/viewer-api/content-spec/d"}));

  load.app.transport.respond("/content-spec/d", 200, spec_body("d"));
  load.app.transport.respond("/content-spec/a", 200, spec_body("a"));
  EXPECT_EQ(load.finished, 0);
  load.app.transport.respond("/content-spec/b", 200, spec_body("b"));
  ASSERT_EQ(load.finished, 1);
  EXPECT_EQ(load.progress.back(), (UtxoLoadProgress{7, 7}));
  EXPECT_EQ(load.progress.size(), 8u);
  EXPECT_EQ(load.result->message, std::nullopt);
  // Ordered by offset, while the index keeps the position in the offsets answer: b was listed
  // second and so has index 1. The backs c and e appear only in the pairs.
  EXPECT_EQ(load.result->placements, (std::vector<Placement>{{"b", 1, 0}, {"a", 0, 330}, {"d", 3, 900}}));
  EXPECT_EQ(load.result->pairs, (std::vector<SidePair>{{"a", "c", 330}, {"d", "e", 900}}));
  EXPECT_EQ(load.app.transport.requests().size(), 9u);
}

struct InFlightCase {
  const char* name;
  std::string protocol;  // of every answer
  std::size_t most;
};

class UtxoLoaderInFlight : public testing::TestWithParam<InFlightCase> {};

TEST_P(UtxoLoaderInFlight, FollowsTheConnectionWithTheSameRequestsResultsAndProgress) {
  Entries entries;
  Script script;
  Urls specs;
  // Eight offsets hold an unmarked item and a marked back each, so only the unmarked one is kept
  // and gets a spec request. The 120 lone items that follow leave enough waiting specs to fill the
  // limit on either kind of connection.
  for (int i = 0; i < 8; ++i) {
    std::string id = "s" + std::to_string(i);
    entries.push_back({id, 10.0 * i});
    entries.push_back({id + "b", 10.0 * i});
    script["side " + id] = {{206, ""}};
    script["side " + id + "b"] = {{206, marked_back}};
    specs.push_back("spec " + id);
  }
  for (int i = 0; i < 120; ++i) {
    entries.push_back({"p" + std::to_string(i), 1000.0 + i});
    specs.push_back("spec p" + std::to_string(i));
  }
  for (Order order : every_order) {
    SCOPED_TRACE(order_name(order));
    Load load;
    load.app.transport.set_protocol(GetParam().protocol);
    load.run(listing(entries, script), order);
    EXPECT_EQ(load.most_in_flight, GetParam().most);
    ASSERT_EQ(load.finished, 1);
    EXPECT_EQ(load.result->placements.size(), 128u);
    EXPECT_EQ(load.result->pairs.size(), 8u);
    // Output and offsets, a side read for each of the 16 paired items, and a spec for each of the
    // 8 + 120 kept ones.
    EXPECT_EQ(load.app.transport.requests().size(), 2u + 16u + 128u);
    Urls sent_specs;
    for (const auto& url : load.app.transport.urls()) {
      if (resource(url).starts_with("spec ")) sent_specs.push_back(resource(url));
    }
    EXPECT_EQ(sent_specs, specs) << "specs go out in offset order";
    ASSERT_EQ(load.progress.size(), 1u + 144u) << "once after the offsets, then after every answer";
    // The total is 16 + 128 = 144 from the first report on, and each answer adds one, so report i
    // shows i done whichever order is used.
    for (std::size_t i = 0; i < load.progress.size(); ++i) EXPECT_EQ(load.progress[i], (UtxoLoadProgress{i, 144}));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, UtxoLoaderInFlight,
                         testing::Values(InFlightCase{"ProtocolUnknown", "", viewer::utxo_requests_in_flight},
                                         InFlightCase{"Http1", "http/1.1", viewer::utxo_requests_in_flight},
                                         InFlightCase{"Http2", "h2", viewer::utxo_requests_in_flight_multiplexed},
                                         InFlightCase{"Http3", "h3", viewer::utxo_requests_in_flight_multiplexed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UtxoLoader, AStaleLoadSendsNothingMoreAndNeverCallsBack) {
  Load load;
  load.start();
  load.app.transport.respond("/ord/output/", 200, "{}");
  Entries entries;
  for (int i = 0; i < 9; ++i) entries.push_back({"p" + std::to_string(i), 10.0 * i});
  load.app.transport.respond("/content-offsets/", 200, offsets_body(entries));
  // All nine offsets are distinct, so no side read is needed and the specs go out directly; six
  // fit in flight and three wait.
  ASSERT_EQ(load.open().size(), 6u);
  std::size_t progressed = load.progress.size();

  // Another begin() makes the running load stale. The six answers that follow must then neither
  // report progress nor let a waiting spec out.
  load.loads.begin();  // the view moved on to another load
  for (std::size_t index : load.open()) load.app.transport.respond(index, 200, spec_body("x"));
  EXPECT_EQ(load.app.transport.requests().size(), 8u) << "the three specs still waiting are never sent";
  EXPECT_EQ(load.finished, 0);
  EXPECT_EQ(load.progress.size(), progressed);
}

TEST(UtxoLoader, AStaleLoadDoesNotAskForTheOffsets) {
  Load load;
  load.start();
  load.loads.begin();
  load.app.transport.respond("/ord/output/", 200, "{}");
  EXPECT_EQ(load.app.transport.requests().size(), 1u);
  EXPECT_EQ(load.finished, 0);
}

struct FailureCase {
  const char* name;
  int output_status;  // 0: the output request fails with `description`
  std::string output_body;
  int offsets_status;  // -1: never reached; 0: fails with `description`
  std::string offsets_body;
  std::string description;
  std::string message;
  std::size_t requests;
};

class UtxoLoaderFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(UtxoLoaderFailure, EndsWithItsMessageAndNothingElse) {
  const auto& c = GetParam();
  Load load;
  load.start();
  if (c.output_status == 0) {
    load.app.transport.fail("/ord/output/", c.description);
  } else {
    load.app.transport.respond("/ord/output/", c.output_status, c.output_body);
  }
  // This request exists only once the output was accepted, so rows that stop at the output use -1
  // and pass both lines by.
  if (c.offsets_status == 0) load.app.transport.fail("/content-offsets/", c.description);
  if (c.offsets_status > 0) load.app.transport.respond("/content-offsets/", c.offsets_status, c.offsets_body);
  ASSERT_EQ(load.finished, 1);
  EXPECT_EQ(load.result->message, c.message);
  EXPECT_TRUE(load.result->placements.empty());
  EXPECT_TRUE(load.result->groups.empty());
  EXPECT_EQ(load.app.transport.requests().size(), c.requests);
  EXPECT_EQ(load.app.transport.open_count(), 0u);
  // Progress starts only when there are usable entries to load, so a failed load reports none.
  EXPECT_TRUE(load.progress.empty());
}

// An error status on the output gives a fixed message whatever the body holds, while a request
// that fails outright passes on its description, or falls back to "Could not load UTXO." when that
// is empty. Offsets500 carries a usable entry to show that the status is decisive. In
// NoEntrySurvives each element is unusable: it is no object, its id is empty, null or absent, or
// its offset is absent, null, not numeric text or an object.
INSTANTIATE_TEST_SUITE_P(
    Cases, UtxoLoaderFailure,
    testing::Values(
        FailureCase{"Output404", 404, R"({"error":"missing"})", -1, "", "", "Could not load UTXO output.", 1},
        FailureCase{"Output500NotJson", 500, "<html>", -1, "", "", "Could not load UTXO output.", 1},
        FailureCase{"OutputRequestFails", 0, "", -1, "", "Failed to fetch", "Failed to fetch", 1},
        FailureCase{"OutputFailsWithoutText", 0, "", -1, "", "", "Could not load UTXO.", 1},
        FailureCase{"OutputNotJson", 200, "<html>", -1, "", "", "Response is not valid JSON", 1},
        FailureCase{"OutputTruncated", 200, R"({"value":12)", -1, "", "", "Response is not valid JSON", 1},
        FailureCase{"OutputEmpty", 200, "", -1, "", "", "Unexpected end of JSON input", 1},
        FailureCase{"Offsets500", 200, "{}", 500, R"({"entries":[{"id":"a","offset":0}]})", "",
                    "No inscriptions found in this UTXO.", 2},
        FailureCase{"OffsetsRequestFails", 200, "{}", 0, "", "Failed to fetch", "Failed to fetch", 2},
        FailureCase{"OffsetsNotJson", 200, "{}", 200, "entries", "", "Response is not valid JSON", 2},
        FailureCase{"OffsetsTruncated", 200, "{}", 200, R"({"entries":[{"id":"a","off)", "",
                    "Response is not valid JSON", 2},
        FailureCase{"EntriesMissing", 200, "{}", 200, R"({"items":[]})", "", "No inscriptions found in this UTXO.", 2},
        FailureCase{"EntriesNotAList", 200, "{}", 200, R"({"entries":{"id":"a","offset":0}})", "",
                    "No inscriptions found in this UTXO.", 2},
        FailureCase{"NoEntrySurvives", 200, "{}", 200,
                    R"({"entries":[3,"a",null,{"id":"","offset":1},{"id":null,"offset":2},{"offset":3},
                        {"id":"a"},{"id":"b","offset":null},{"id":"c","offset":"abc"},{"id":"d","offset":{}}]})",
                    "", "No inscriptions found in this UTXO.", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UtxoLoader, ReadsEntriesOfEveryShape) {
  Script script{
      {"output", {{200, "[]"}}},
      {"offsets", {{200, R"({"entries":[{"id":"z","offset":0},{"id":7,"offset":"25"},{"id":"y","offset":null},"w",
                        {"id":"x","offset":" 5 "},{"id":"v","offset":true},{"id":"u","offset":[]}]})"}}}};
  UtxoLoadResult loaded = same_in_every_order(script);
  // Text and booleans are read as numbers: " 5 " gives 5, "25" gives 25 and true gives 1, while
  // null and a list drop their entry. The numeric id 7 becomes the text "7". Dropped entries still
  // count for the index, so v, the sixth element, has index 5.
  EXPECT_EQ(loaded.placements, (std::vector<Placement>{{"z", 0, 0}, {"v", 5, 1}, {"x", 4, 5}, {"7", 1, 25}}));
}

TEST(UtxoLoader, SharedOffsetsSettleWhateverOrderTheirReadsEndIn) {
  // A side read that fails counts as unmarked. At 10, a (404) is therefore the front for the back
  // b; at 20 there is no back, as c's read fails and d is marked front, so the first listed is
  // kept without a pair.
  UtxoLoadResult loaded =
      same_in_every_order(listing({{"a", 10}, {"b", 10}, {"c", 20}, {"d", 20}}, {{"side a", {{404, ""}}},
                                                                                 {"side b", {{200, marked_back}}},
                                                                                 {"side c", {{0, "network down"}}},
                                                                                 {"side d", {{200, marked_front}}}}));
  EXPECT_EQ(ids_of(loaded.placements), (Urls{"a", "c"}));
  EXPECT_EQ(loaded.pairs, (std::vector<SidePair>{{"a", "b", 10}}));
}

TEST(UtxoLoader, DuplicatedEntriesOfOneIdShareAnOffsetWithoutAPair) {
  // Both reads at offset 5 ask for the same id, and only send order tells their replies apart: the
  // first says back, the second front, so a is paired with itself. The third entry is alone at 9
  // and needs no side read, which is why two replies are enough.
  UtxoLoadResult loaded = same_in_every_order(
      listing({{"a", 5}, {"a", 5}, {"a", 9}}, {{"side a", {{200, marked_back}, {200, marked_front}}}}));
  EXPECT_EQ(ids_of(loaded.placements), (Urls{"a", "a"}));
  EXPECT_EQ(loaded.pairs, (std::vector<SidePair>{{"a", "a", 5}}));
}

TEST(UtxoLoader, IdsOfTheOffsetsStayOneSegmentOfTheirResource) {
  const std::string hostile = "../../x?";
  Load load;
  load.start();
  load.app.transport.respond("/ord/output/", 200, "{}");
  load.app.transport.respond("/content-offsets/", 200, offsets_body({{hostile, 5}, {"b", 5}}));
  // The slashes and the question mark must be encoded; left as they are, they would split the path
  // and start a query.
  EXPECT_EQ(load.paths(), (Urls{"/api/viewer-api/ord/output/ab12%3A0", "/api/viewer-api/content-offsets/ab12%3A0",
                                "/api/inscription/..%2F..%2Fx%3F?raw=1", "/api/inscription/b?raw=1"}));
  load.app.transport.respond("/inscription/..%2F", 206, marked_front);
  load.app.transport.respond("/inscription/b", 206, marked_back);
  EXPECT_EQ(load.paths().back(), "/api/viewer-api/content-spec/..%2F..%2Fx%3F");
  load.app.transport.respond("/content-spec/", 200, spec_body(hostile));
  ASSERT_EQ(load.finished, 1);
  EXPECT_EQ(load.result->pairs, (std::vector<SidePair>{{hostile, "b", 5}}));
}

TEST(UtxoLoader, UnconfirmedOrMissingSpecsLeaveMembersWithoutSpec) {
  js::Json slotted{{"slots", {{{"x", 0}}}}};
  // Both a and b carry slots that would make either the root ahead of e, but a names another id
  // and b answers with an error status. The request for c fails, and d's body is cut off.
  UtxoLoadResult loaded = same_in_every_order(listing(
      {{"a", 0}, {"b", 100}, {"c", 200}, {"d", 300}, {"e", 400}},
      {{"spec a", {{200, js::Json{{"source", {{"specId", "other"}}}, {"spec", slotted}}.dump()}}},
       {"spec b", {{500, spec_body("b", slotted)}}},
       {"spec c", {{0, "offline"}}},
       {"spec d", {{200, R"({"source":{"specId":"d"},"spec":)"}}},
       {"spec e", {{200, js::Json{{"source", {{"specId", "e"}}}, {"spec", nullptr}, {"slots", {1}}}.dump()}}}}));
  // Only e confirms its spec; without `spec` the whole wrapper is its record.
  EXPECT_EQ(loaded.rootId, "e");
  ASSERT_TRUE(loaded.root_spec);
  EXPECT_EQ(loaded.root_spec->slots.size(), 1u);
  EXPECT_EQ(loaded.placements.size(), 5u);
}

TEST(UtxoLoader, ASpecNestedDeeperThanAnyRecordIsNoSpec) {
  // The slots value is a list nested 71 deep (70 plus the outer one). It is not empty, so a would
  // be the root if the record were read.
  const std::string deep_slots = "[" + std::string(70, '[') + std::string(70, ']') + "]";
  UtxoLoadResult loaded = same_in_every_order(
      listing({{"a", 0}}, {{"spec a", {{200, R"({"source":{"specId":"a"},"spec":{"slots":)" + deep_slots + "}}"}}}}));
  EXPECT_EQ(loaded.rootId, std::nullopt);
  EXPECT_EQ(ids_of(loaded.placements), (Urls{"a"}));
}

struct RootCase {
  const char* name;
  std::vector<js::Json> specs;  // at offsets 0, 600, 1200; null: not confirmed
  std::optional<std::string> root;
};

class UtxoLoaderRoot : public testing::TestWithParam<RootCase> {};

TEST_P(UtxoLoaderRoot, IsTheFirstThatQualifies) {
  const std::vector<std::string> ids{"p0", "p600", "p1200"};
  Script script = listing({{ids[0], 0}, {ids[1], 600}, {ids[2], 1200}});
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const js::Json& spec = GetParam().specs[i];
    // A null entry becomes an answer whose source has no specId, which leaves the item unconfirmed
    // instead of confirming it with a null spec.
    script["spec " + ids[i]] = {{200, spec.is_null() ? R"({"source":{}})" : spec_body(ids[i], spec)}};
  }
  UtxoLoadResult loaded = same_in_every_order(script);
  EXPECT_EQ(loaded.rootId, GetParam().root);
  if (GetParam().root) {
    std::size_t at = static_cast<std::size_t>(std::find(ids.begin(), ids.end(), *GetParam().root) - ids.begin());
    EXPECT_EQ(loaded.root_spec, model::read_spec_record(GetParam().specs[at]));
  } else {
    EXPECT_EQ(loaded.root_spec, std::nullopt);
  }
}

const js::Json slots = {{"slots", {{{"x", 1}}}}};
const js::Json suitcase = {{"runtime", {{"component", "VelkorSuitcase"}}}};
const js::Json album = {{"kind", "Photo-Album"}};
const js::Json nothing = js::Json::object();

// An item qualifies through a list of slots that is not empty, or through text naming a suitcase
// or an album; the lowest offset wins. A field that is present but unusable can end its search:
// the text "many" in slots hides the list in layout.slots, and an empty runtime.component keeps
// the kind "suitcase" from being reached. Values of a wrong type qualify nothing and must not end
// the load.
INSTANTIATE_TEST_SUITE_P(
    Cases, UtxoLoaderRoot,
    testing::Values(RootCase{"SlotsBeforeRuntime", {slots, suitcase, nothing}, "p0"},
                    RootCase{"RuntimeBeforeSlots", {suitcase, slots, nothing}, "p0"},
                    RootCase{"KindNamesAnAlbum", {nothing, album, slots}, "p600"},
                    RootCase{"UnconfirmedRuntimeSkipped", {nullptr, nothing, suitcase}, "p1200"},
                    RootCase{"TwoQualifyTheFirstWins", {nothing, slots, suitcase}, "p600"},
                    RootCase{"NestedSpecSlots", {{{"spec", {{"slots", {1}}}}}, nothing, nothing}, "p0"},
                    RootCase{"LayoutSlots", {{{"layout", {{"slots", {1}}}}}, nothing, nothing}, "p0"},
                    RootCase{"SlotsNotAListHidesLaterLists",
                             {{{"slots", "many"}, {"layout", {{"slots", {1}}}}}, nothing, nothing},
                             std::nullopt},
                    RootCase{"EmptySlots", {{{"slots", js::Json::array()}}, nothing, nothing}, std::nullopt},
                    RootCase{"EmptyRuntimeComponentEndsTheSearch",
                             {{{"runtime", {{"component", ""}}}, {"kind", "suitcase"}}, nothing, nothing},
                             std::nullopt},
                    RootCase{"WrongTypesEverywhere",
                             {{{"slots", 4}, {"runtime", "suitcase"}, {"groups", 1}, {"structure", "x"}},
                              js::Json::array(),
                              {{"render", {{"component", 12}}}, {"compose", {{"role", 3}}}}},
                             std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UtxoLoader, ComposesConfirmedAndUnconfirmedMembersTogether) {
  UtxoLoadResult loaded = same_in_every_order(listing(
      {{"p", 0}, {"gap", 100}, {"x", 200}, {"c", 300}},
      {{"spec p",
        {{200, spec_body("p", {{"groups", {{"level", "a"}, {"group", "1"}, {"side", "+"}, {"childrenLevel", "b"}}}})}}},
       {"spec gap", {{404, ""}}},
       {"spec c",
        {{200, spec_body("c", {{"groups", {{"level", "B"}, {"group", 4}, {"side", "+"}}},
                               {"displayedContent", {{"direction", "-"}, {"offset", 1}}}})}}}}));
  ASSERT_EQ(loaded.groups.size(), 1u);
  // The level "B" of c matches p's childrenLevel "b", so the case of level names does not matter.
  // The item gap, whose spec answers 404, still holds a place in the group; x is confirmed but
  // declares nothing, and it is left out.
  EXPECT_EQ(loaded.groups[0].ids, (Urls{"p", "gap", "c"}));
  EXPECT_EQ(loaded.rootId, std::nullopt);
}

TEST(UtxoLoader, DuplicateGroupsEndTheLoadWithTheirMessage) {
  js::Json child = {{"groups", {{"level", "B"}, {"group", 2}, {"side", "+"}}},
                    {"displayedContent", {{"direction", "-"}, {"offset", 0}}}};
  UtxoLoadResult loaded = same_in_every_order(listing(
      {{"p", 0}, {"c1", 100}, {"c2", 200}},
      {{"spec p",
        {{200, spec_body("p", {{"groups", {{"level", "A"}, {"side", "+"}, {"childrenLevel", "B"}}}, {"slots", {1}}})}}},
       {"spec c1", {{200, spec_body("c1", child)}}},
       {"spec c2", {{200, spec_body("c2", child)}}}}));
  EXPECT_EQ(loaded.message, "Duplicate structural group B2");
  // Placements and root are dropped, although p's slots would otherwise make it the root.
  EXPECT_TRUE(loaded.placements.empty());
  EXPECT_EQ(loaded.rootId, std::nullopt);
}

struct PairCase {
  const char* name;
  std::vector<std::string> heads;  // one per item at the shared offset
  std::string retained;
  std::optional<SidePair> pair;
};

class SharedOffset : public testing::TestWithParam<PairCase> {};

TEST_P(SharedOffset, KeepsOneItem) {
  const auto& heads = GetParam().heads;
  Entries entries;
  Script script;
  for (std::size_t i = 0; i < heads.size(); ++i) {
    entries.push_back({"i" + std::to_string(i), 42});
    script["side i" + std::to_string(i)] = {{206, heads[i]}};
  }
  UtxoLoadResult loaded = same_in_every_order(listing(entries, script));
  EXPECT_EQ(ids_of(loaded.placements), (Urls{GetParam().retained}));
  EXPECT_EQ(loaded.pairs, GetParam().pair ? std::vector<SidePair>{*GetParam().pair} : std::vector<SidePair>{});
}

// A pair needs exactly one back and a single front; a marked front is preferred, and an unmarked
// item stands in only if it is the sole candidate. UnmarkedBackFront thus keeps i2 over the
// unmarked i0, while BackAndTwoUnmarked has two candidates and forms no pair. Without a pair the
// first listed item is kept, as in TwoBacks. The last row shows that letter case, quote style and
// spaces around the value do not matter.
INSTANTIATE_TEST_SUITE_P(
    Cases, SharedOffset,
    testing::Values(PairCase{"UnmarkedThenBack", {"", marked_back}, "i0", SidePair{"i0", "i1", 42}},
                    PairCase{"BackThenUnmarked", {marked_back, ""}, "i1", SidePair{"i1", "i0", 42}},
                    PairCase{"UnmarkedThenFront", {"", marked_front}, "i0", std::nullopt},
                    PairCase{"FrontBackUnmarked", {marked_front, marked_back, ""}, "i0", SidePair{"i0", "i1", 42}},
                    PairCase{"UnmarkedBackFront", {"", marked_back, marked_front}, "i2", SidePair{"i2", "i1", 42}},
                    PairCase{"BackAndTwoUnmarked", {"", marked_back, ""}, "i0", std::nullopt},
                    PairCase{"TwoBacks", {marked_back, marked_back}, "i0", std::nullopt},
                    PairCase{"TwoFrontsOneBack", {marked_front, marked_front, marked_back}, "i0", std::nullopt},
                    PairCase{"NeitherMarked", {"", ""}, "i0", std::nullopt},
                    PairCase{"CapitalsAndMixedQuotes",
                             {"", R"(<META NAME='VELKOR:SIDE' CONTENT="  BACK ">)"},
                             "i0",
                             SidePair{"i0", "i1", 42}}),
    [](const auto& info) { return std::string(info.param.name); });

// The loader's queue on its own, with small limits.
struct Queue {
  testkit::TestApp app;
  ui::LoadSequence loads;
  // Members are initialised in declaration order, so app and loads have to be declared above the
  // queue that uses them.
  std::shared_ptr<viewer::RequestQueue> queue =
      viewer::RequestQueue::create(app.api, {.one_at_a_time = 2, .multiplexed = 5}, loads.begin());
  Urls answered;

  void push(int count) {
    for (int i = 0; i < count; ++i) {
      std::string path = "/api/r" + std::to_string(i);
      queue->push(path, {}, [this, path](api::ApiResult) { answered.push_back(path); });
    }
  }

  Urls sent() const {
    Urls out;
    for (const auto& url : app.transport.urls()) out.push_back(url.substr(url.find("/api/")));
    return out;
  }

  void answer(std::size_t index, std::string protocol) {
    app.transport.set_protocol(std::move(protocol));
    app.transport.respond(index, 200, "{}");
  }
};

TEST(RequestQueue, WidensOnceAnAnswerCameOverAConnectionThatMultiplexes) {
  Queue q;
  q.push(9);
  // Nine are queued, but only two may be in flight while the connection is not known to multiplex.
  EXPECT_EQ(q.sent(), (Urls{"/api/r0", "/api/r1"}));
  // Neither HTTP/1.1 nor an unknown protocol widens the limit, so each of these answers lets just
  // one more request out.
  q.answer(1, "http/1.1");
  q.answer(0, "");
  EXPECT_EQ(q.sent().size(), 4u) << "still two in flight";
  EXPECT_EQ(q.app.transport.open_count(), 2u);

  // After r2 is answered only r3 is in flight; the limit of 5 leaves room for four more, r4 to r7.
  q.answer(2, "h2");
  EXPECT_EQ(q.app.transport.open_count(), 5u);
  EXPECT_EQ(q.sent(), (Urls{"/api/r0", "/api/r1", "/api/r2", "/api/r3", "/api/r4", "/api/r5", "/api/r6", "/api/r7"}));
  q.answer(3, "http/1.1");
  EXPECT_EQ(q.app.transport.open_count(), 5u) << "a wider queue stays wide";
  EXPECT_EQ(q.sent().back(), "/api/r8");
  EXPECT_EQ(q.answered, (Urls{"/api/r1", "/api/r0", "/api/r2", "/api/r3"}));
}

TEST(RequestQueue, AStaleQueueDropsAnswersAndSendsNothingMore) {
  Queue q;
  q.push(4);
  // Two requests are in flight and two wait; the stale queue drops the answers, and even h2
  // releases nothing.
  q.loads.begin();
  q.answer(0, "h2");
  q.answer(1, "h2");
  EXPECT_EQ(q.sent().size(), 2u);
  EXPECT_TRUE(q.answered.empty());
  // Requests pushed after the load went stale are not sent either.
  q.push(1);
  EXPECT_EQ(q.sent().size(), 2u);
}

}  // namespace
