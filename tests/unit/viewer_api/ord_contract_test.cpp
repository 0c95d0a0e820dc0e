// The viewer API over an ord server: every resource against a stand-in that serves ord's documented bodies.

#include <httplib.h>

#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ord/ord_url.h"
#include "ord_stand_in.h"
#include "viewer_api_server.h"
#include "viewer_api_testing.h"

namespace velkor::viewer_api::testing {
namespace {

using Json = nlohmann::json;
using ord_stand_in::OrdStandIn;
using ord_stand_in::StandInOptions;

const std::string plain = "5ce04c23cadd526aba1e69018b456205ca91a2565a9ec2857ff85880e975f7bbi0";
const std::string cursed = "21cde7db268b76e2b082b112b93da407c20bd1af79b46b979698a4d929d4ea62i0";
const std::string multi_txid = "41b7ff704b7242ee18cc091cf522b46cdce6f42625d4835aa4fd63ebe7671d73";
// Already percent-encoded, so it can be pasted into a query: %3A stands for the colon before
// output index 0.
const std::string spent_output = "cc083b273d64f722a0c07120f151f8eb20dd2f01817457fa2c1f1f8e355e7185%3A0";
const std::string brotli = "22707fa71bbad2aa15a210b52ed4121eb93eed9b6b5f6c9fcfca4b0bcfa7826di0";
const std::string large = "f1c36da9e2579c1940f801fd69f84751305518d64db06527c1b2c2580186d51ei0";
constexpr std::size_t large_size = 4 * 1024 * 1024;

enum class Ord { Up, Down };

// Rows use designated initializers, which must follow the declaration order, so moving a member
// here breaks the rows that name it. The defaults let a row name only what it checks.
struct ContractCase {
  const char* name;
  std::string target;
  int status;
  // What the answer must hold: JSON pointers to values, for JSON answers.
  std::vector<std::pair<std::string, Json>> fields = {};
  // The requests ord receives, "METHOD path", in order, where the case says.
  std::optional<std::vector<std::string>> ord_requests = std::nullopt;
  std::function<void(const httplib::Response&, const OrdStandIn&)> check = {};
  StandInOptions stand_in = {};
  Ord ord = Ord::Up;
  httplib::Headers headers = {};
};

// Test listings name the case, not its bytes.
void PrintTo(const ContractCase& test, std::ostream* out) { *out << test.name; }

// Appends the input as it is: callers encode reserved characters themselves, as in "%3A0" for
// ":0".
std::string resolve(const std::string& input) { return "/api/viewer-api/viewer/resolve?input=" + input; }
std::string multi(int i) { return multi_txid + "i" + std::to_string(i); }

// Throws when the body is not a JSON object. An object without "error" gives an empty string,
// which then fails the comparisons made with it.
std::string error_of(const httplib::Response& response) { return Json::parse(response.body).value("error", ""); }

// Built during static initialization from the strings above, which are ready because they come
// earlier in the same file. A string defined below this table would be read before its
// construction.
const ContractCase cases[] = {
    {.name = "an id",
     .target = resolve(plain),
     .status = 200,
     .fields = {{"/ok", true}, {"/kind", "inscription"}, {"/id", plain}, {"/number", 69994605}},
     .ord_requests = std::vector<std::string>{"GET /inscription/" + plain}},
    {.name = "a number",
     .target = resolve("69994605"),
     .status = 200,
     .fields = {{"/id", plain}},
     .ord_requests = std::vector<std::string>{"GET /inscription/69994605"}},
    {.name = "a negative number", .target = resolve("-7"), .status = 200, .fields = {{"/id", cursed}, {"/number", -7}}},
    {.name = "an unknown id",
     .target = resolve(std::string(64, 'e') + "i0"),
     .status = 404,
     .fields = {{"/ok", false}},
     .check =
         [](const auto& response, const auto&) {
           EXPECT_TRUE(
               error_of(response).starts_with("No inscription " + std::string(64, 'e') + "i0 on the ord server at "));
         }},
    {.name = "an output whose inscriptions ord lists out of offset order, fetched in one batch",
     .target = resolve(multi_txid + "%3A0"),
     .status = 200,
     .fields = {{"/kind", "utxo"},
                {"/utxo", multi_txid + ":0"},
                {"/contentIds", Json{multi(1), multi(2), multi(0)}},
                {"/contents", Json{{{"id", multi(1)}, {"offset", 0}},
                                   {{"id", multi(2)}, {"offset", 330}},
                                   {{"id", multi(0)}, {"offset", 5000}}}}},
     .ord_requests = std::vector<std::string>{"GET /output/" + multi_txid + ":0", "POST /inscriptions"}},
    {.name = "a spent output",
     .target = resolve(spent_output),
     .status = 404,
     .check = [](const auto& response,
                 const auto&) { EXPECT_NE(error_of(response).find("is spent"), std::string::npos); }},
    {.name = "a satpoint that hits",
     .target = resolve(multi_txid + "%3A0%3A330"),
     .status = 200,
     .fields = {{"/kind", "inscription"}, {"/id", multi(2)}}},
    {.name = "a satpoint that misses",
     .target = resolve(multi_txid + "%3A0%3A331"),
     .status = 404,
     .check =
         [](const auto& response, const auto&) {
           // Offset 331 is one past the inscription at 330, so a near miss must not resolve to its
           // neighbour.
           EXPECT_TRUE(error_of(response).starts_with("No inscription at satpoint " + multi_txid + ":0:331"));
         }},
    {.name = "the output's offsets and content info, owner and postage included",
     .target = "/api/content-offsets/" + multi_txid + "%3A0",
     .status = 200,
     .fields = {{"/entries/0", Json{{"id", multi(1)}, {"offset", 0}}}, {"/entries/2/offset", 5000}}},
    {.name = "content info of a child names its parent's collection",
     .target = "/api/viewer-api/content-info/" + multi(1),
     .status = 200,
     .fields = {{"/head/number", 70000001},
                {"/head/utxo", multi_txid + ":0"},
                {"/head/satpoint", multi_txid + ":0:0"},
                {"/head/owner", "bc1pnhyyzpetra3zvm376ng8ncnv9phtt45fczpt7sv2eatedtjj9vjqwhj080"},
                {"/head/timestamp", "2024-04-18T00:20:52Z"},
                {"/summary/postage", 10000},
                {"/summary/content_type", "image/svg+xml"},
                {"/summary/collection", "Children of #69994605"}}},
    {.name = "no spec: the viewer shows plain frames",
     .target = "/api/viewer-api/content-spec/" + plain,
     .status = 404,
     .ord_requests = std::vector<std::string>{}},
    {.name = "brotli content arrives readable",
     .target = "/api/inscription/" + brotli + "?raw=1",
     .status = 200,
     .check =
         [](const auto& response, const auto&) {
           EXPECT_NE(response.body.find("stored with brotli"), std::string::npos);
           // Readable text alone would not settle it, since httplib's client can decode brotli
           // itself. The missing header shows that the body came unencoded.
           EXPECT_EQ(response.get_header_value("Content-Encoding"), "");
         }},
    {.name = "a body over 128 KiB: the range, and no more read from ord than it needs",
     .target = "/api/inscription/" + large + "?raw=1",
     .status = 206,
     .check =
         [](const auto& response, const auto& stand_in) {
           // Range ends are inclusive: bytes 0 to 131071 are 131072 bytes, which is 128 KiB.
           EXPECT_EQ(response.body.size(), 131072u);
           // The asterisk is HTTP's form for a total length that is not stated.
           EXPECT_EQ(response.get_header_value("Content-Range"), "bytes 0-131071/*");
           // Strictly less: reading the whole body from ord and cutting it afterwards would count
           // all 4 MiB and fail.
           EXPECT_LT(stand_in.content_bytes_sent(), large_size);
         },
     .headers = {{"Range", "bytes=0-131071"}}},
    {.name = "a body over 128 KiB, read whole",
     .target = "/content/" + large,
     .status = 200,
     .check = [](const auto& response, const auto&) { EXPECT_EQ(response.body.size(), large_size); }},
    {.name = "a frame is ord's preview, whose own addresses pass through",
     .target = "/api/inscription/" + plain + "?viewer=1&embed=1",
     .status = 200,
     .check =
         [](const auto& response, const auto&) {
           EXPECT_NE(response.body.find("/content/" + plain), std::string::npos);
           // A missing header reads as an empty string, so this asserts only that a policy is
           // present.
           EXPECT_NE(response.get_header_value("Content-Security-Policy"), "");
         }},
    {.name = "a recursive record passes through",
     .target = "/r/inscription/" + plain,
     .status = 200,
     .fields = {{"/number", 69994605}},
     .ord_requests = std::vector<std::string>{"GET /r/inscription/" + plain}},
    {.name = "never an open proxy: a path of no recursive address does not reach ord",
     .target = "/api/inscription/..%2F..%2Fadmin?raw=1",
     .status = 404,
     .ord_requests = std::vector<std::string>{}},
    {.name = "ord down", .target = resolve(plain), .status = 502, .ord = Ord::Down},
    {.name = "ord answering HTML where JSON was asked",
     .target = resolve(plain),
     .status = 502,
     .check =
         [](const auto& response, const auto& stand_in) {
           EXPECT_EQ(error_of(response), "The ord server at " + stand_in.url() + " does not answer with JSON.");
         },
     .stand_in = {.html_for_json = true}},
    {.name = "ord with its JSON API off: the recursive endpoints answer",
     .target = resolve(plain),
     .status = 200,
     .fields = {{"/id", plain}},
     .ord_requests = std::vector<std::string>{"GET /inscription/" + plain, "GET /r/inscription/" + plain},
     .stand_in = {.json_api = false}},
};

class OrdContract : public ::testing::TestWithParam<ContractCase> {};

TEST_P(OrdContract, AnswersAsTheViewerExpects) {
  const ContractCase& test = GetParam();
  auto stand_in = OrdStandIn::start(test.stand_in);
  ASSERT_TRUE(stand_in.ok()) << stand_in.error().message;
  const std::string ord_url = stand_in.value()->url();
  // Leaves the API with a well-formed address at which ord no longer answers.
  if (test.ord == Ord::Down) stand_in.value().reset();

  ServerOptions options;
  options.ord = parse_ord_url(ord_url).value();
  auto server = ViewerApiServer::start(options);
  ASSERT_TRUE(server.ok()) << server.error().message;
  httplib::Client client("127.0.0.1", server.value()->port());
  // The targets carry their own encoding, such as "%3A" or "..%2F", and must go out as written.
  client.set_url_encode(false);
  const auto answer = client.Get(test.target, test.headers);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, test.status) << answer->body;
  EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Origin"), "*");

  // The non-throwing form, because rows for frames and raw content have bodies that are not JSON.
  // Such a body gives a discarded value, which does no harm as long as the row lists no fields.
  const Json body = Json::parse(answer->body, nullptr, false);
  for (const auto& [pointer, value] : test.fields) {
    // Must stop the test on failure: indexing a const JSON value by pointer requires the element
    // to exist.
    ASSERT_TRUE(body.contains(Json::json_pointer(pointer))) << pointer << " in " << answer->body;
    EXPECT_EQ(body[Json::json_pointer(pointer)], value) << pointer;
  }
  if (test.status >= 400) {
    // The default of true makes an error without an "ok" member fail too.
    EXPECT_EQ(body.value("ok", true), false) << answer->body;
  }
  if (test.ord == Ord::Down) {
    EXPECT_EQ(error_of(*answer), "The ord server at " + ord_url + " does not answer.");
    return;
  }
  if (test.check) test.check(*answer, *stand_in.value());
  std::vector<std::string> received;
  for (const Json& request : stand_in.value()->requests()) {
    const std::string path = request["path"];
    received.push_back(request["method"].get<std::string>() + " " + path);
    // ord's JSON API answers only this exact header.
    if (path.starts_with("/inscription") || path.starts_with("/output")) {
      // The prefix test also takes in the batch request to "/inscriptions", but not
      // "/r/inscription/", which starts differently.
      EXPECT_EQ(request["accept"], "application/json") << path;
    }
  }
  // An absent list skips the comparison, while an empty one demands that nothing reached ord.
  // Order and repeats count.
  if (test.ord_requests) {
    EXPECT_EQ(received, *test.ord_requests);
  }
}

// GoogleTest allows only letters, digits and underscores here, so "an id" becomes "an_id". Names
// must stay unique after this, so two rows may not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Cases, OrdContract, ::testing::ValuesIn(cases), [](const auto& info) {
  std::string name;
  // The cast matters because isalnum is undefined for negative char values.
  for (const char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

TEST(OrdContractTime, ASilentOrdIsReportedWithinTenSeconds) {
  // The delay outlasts the client's 10 seconds, so the test passes only if the API gives up on ord
  // before ord answers.
  auto stand_in = OrdStandIn::start({.latency = std::chrono::seconds(12)});
  ASSERT_TRUE(stand_in.ok());
  ServerOptions options;
  options.ord = parse_ord_url(stand_in.value()->url()).value();
  auto server = ViewerApiServer::start(options);
  ASSERT_TRUE(server.ok());
  httplib::Client client("127.0.0.1", server.value()->port());
  client.set_read_timeout(std::chrono::seconds(10));
  const auto answer = client.Get(resolve(plain));
  // The client gives up at 10 s: an answer at all is the promise kept.
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 502);
  EXPECT_EQ(error_of(*answer), "The ord server at " + stand_in.value()->url() + " does not answer.");
}

}  // namespace
}  // namespace velkor::viewer_api::testing
