#include "api/json_response.h"

#include <gtest/gtest.h>

using namespace velkor;

namespace {

std::string nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

api::JsonOutcome read(int status, std::string body) {
  return api::read_json(platform::HttpResponse{status, {}, std::move(body)});
}

std::string failure_of(const api::JsonOutcome& outcome) { return outcome ? "(read)" : outcome.error().description; }

}  // namespace

TEST(JsonResponse, ReadsBodiesWhateverTheirStatus) {
  auto missing = read(404, R"({"error": "not found"})");
  ASSERT_TRUE(missing.ok());
  const auto& response = missing.value();
  EXPECT_FALSE(response.ok);
  EXPECT_EQ(response.status, 404);
  EXPECT_EQ(response.body["error"], "not found");
  EXPECT_TRUE(read(200, "null").ok());
  EXPECT_TRUE(read(200, nested(64)).ok());
  // Brackets inside texts are no nesting.
  EXPECT_TRUE(read(200, R"({"a": ")" + std::string(500, '[') + R"(\""})").ok());
}

TEST(JsonResponse, RefusedBodiesSayWhy) {
  struct Case {
    std::string body;
    std::string description;
  } cases[] = {
      {"", "Unexpected end of JSON input"},
      {"<html>", "Response is not valid JSON"},
      {"{\"a\": ", "Response is not valid JSON"},
      {nested(65), "Response nests too deeply"},
      {R"({"spec": {"slots": )" + nested(200000) + "}}", "Response nests too deeply"},
      {R"({"a": [{"b": )" + nested(63) + "}]}", "Response nests too deeply"},
  };
  for (const auto& c : cases) EXPECT_EQ(failure_of(read(200, c.body)), c.description) << c.body.substr(0, 20);
  EXPECT_EQ(failure_of(api::read_json(platform::TransportFailure{"offline"})), "offline");
}
