/*
 * Checks which HTTP results render::read_record turns into a JSON answer and which it drops. The
 * status does not decide this, only whether the body can be read.
 */
#include "render/api_record.h"

#include <gtest/gtest.h>

using namespace velkor;

namespace {

// Builds arrays nested to the given depth: 64 levels are accepted, 65 are refused.
std::string nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

std::optional<api::JsonResponse> read(int status, std::string body) {
  return render::read_record(platform::HttpResponse{status, {}, std::move(body)});
}

}  // namespace

TEST(ApiRecord, AnswersWhateverTheirStatus) {
  auto missing = read(404, R"({"error": "not found"})");
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->ok);
  EXPECT_EQ(missing->status, 404);
  EXPECT_EQ(missing->body["error"], "not found");
  // A JSON null is still an answer, unlike an empty body.
  EXPECT_TRUE(read(200, "null"));
  EXPECT_TRUE(read(200, nested(64)));
}

TEST(ApiRecord, UnreadableAnswersGiveNothing) {
  EXPECT_FALSE(render::read_record(platform::TransportFailure{"offline"}));
  for (const std::string& body : {std::string(), std::string("<html>"), std::string("{\"a\": "), nested(65),
                                  R"({"spec": {"slots": )" + nested(200000) + "}}"}) {
    EXPECT_FALSE(read(200, body)) << body.substr(0, 20);
  }
}
