/*
 * Turns the JSON forms of fixtures into Reply values and reads the files they name. Both form
 * readers refuse members they do not know, so a misspelt name is an error and not a setting that
 * is silently ignored. They then fill a Reply and let an explicit contentType override the type
 * derived from the body. Failures travel as Error values, and TRY passes those of the nested file
 * readers on to the caller.
 */
#include "fixture_values.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "content_types.h"

namespace velkor::viewer_api {
namespace {

// The refusal text in read_reply spells this number out, so both must change together.
constexpr long long max_delay_ms = 600'000;

// Gives none for a missing member and for one that is not a string. A caller that must tell these
// apart checks contains() first, as is done for contentType.
std::optional<std::string> text_member(const Json& form, const char* name) {
  const auto found = form.find(name);
  if (found == form.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

// Fixture files stay inside the fixtures folder, so a set can be moved as a whole.
ErrorOr<std::filesystem::path> fixture_file(const std::filesystem::path& fixtures_dir, const std::string& name) {
  // Normalising first lets the check look at one component: "files/../../x" becomes "../x" and is
  // refused, "files/../a.svg" becomes "a.svg" and passes. The empty test must precede *begin().
  // The disk is not consulted, so a missing file fails later, in read_file.
  const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
    return Error{"file \"" + name + "\" lies outside the fixtures folder"};
  }
  return fixtures_dir / relative;
}

}  // namespace

ErrorOr<std::string> read_file(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return Error{"cannot read " + file.string()};
  std::ostringstream contents;
  contents << stream.rdbuf();
  return contents.str();
}

ErrorOr<Json> read_json_file(const std::filesystem::path& file) {
  // With exceptions switched off, a syntax error yields a discarded value, which the next line
  // turns into an Error.
  Json value = Json::parse(TRY(read_file(file)), nullptr, false);
  if (value.is_discarded()) return Error{file.string() + " is not valid JSON"};
  return value;
}

ErrorOr<Reply> read_reply(const Json& form) {
  if (!form.is_object()) return Error{"a reply must be an object {status, body, contentType, delayMs}"};
  for (const auto& [name, value] : form.items()) {
    if (name != "status" && name != "body" && name != "contentType" && name != "delayMs") {
      return Error{"a reply has no member \"" + name + "\""};
    }
  }
  Reply reply;
  if (form.contains("status")) {
    const Json& status = form["status"];
    // The type test comes first: get<int>() would throw on a text and cut 200.5 to 200.
    if (!status.is_number_integer() || status.get<int>() < 100 || status.get<int>() > 599) {
      return Error{"\"status\" must be an HTTP status code"};
    }
    reply.status = status.get<int>();
  }
  const auto body = form.find("body");
  if (body == form.end()) {
    reply.content_type = "text/plain; charset=utf-8";
  } else if (body->is_string()) {
    reply.body = body->get<std::string>();
    reply.content_type = std::string(html_type);
  } else {
    // A null body lands here too, unlike an absent one. The status is already read, so it can be
    // passed along.
    Reply encoded = json_reply(reply.status, *body);
    reply.body = std::move(encoded.body);
    reply.content_type = std::move(encoded.content_type);
  }
  if (form.contains("contentType")) {
    const auto type = text_member(form, "contentType");
    if (!type) return Error{"\"contentType\" must be a text"};
    reply.content_type = *type;
  }
  if (form.contains("delayMs")) {
    const Json& delay = form["delayMs"];
    if (!delay.is_number_integer() || delay.get<long long>() < 0 || delay.get<long long>() > max_delay_ms) {
      return Error{"\"delayMs\" must be a whole number of milliseconds up to 600000"};
    }
    reply.delay = std::chrono::milliseconds(delay.get<long long>());
  }
  return reply;
}

ErrorOr<Reply> read_document(const Json& form, const std::filesystem::path& fixtures_dir) {
  if (form.is_string()) return Reply{.content_type = std::string(html_type), .body = form.get<std::string>()};
  if (!form.is_object()) return Error{"a document must be a text or an object with \"text\" or \"file\""};
  for (const auto& [name, value] : form.items()) {
    if (name != "text" && name != "file" && name != "contentType") {
      return Error{"a document has no member \"" + name + "\""};
    }
  }
  const auto text = text_member(form, "text");
  const auto file_name = text_member(form, "file");
  // Equal has_value() results mean both or neither. A member that is not a string counts as not
  // given, so {"text": 5} is refused here.
  if (text.has_value() == file_name.has_value()) return Error{"a document needs exactly one of \"text\" and \"file\""};

  Reply reply;
  if (text) {
    reply.body = *text;
    reply.content_type = std::string(html_type);
  } else {
    const auto file = TRY(fixture_file(fixtures_dir, *file_name));
    reply.body = TRY(read_file(file));
    reply.content_type = content_type_for(file);
  }
  if (form.contains("contentType")) {
    const auto type = text_member(form, "contentType");
    if (!type) return Error{"\"contentType\" must be a text"};
    reply.content_type = *type;
  }
  return reply;
}

}  // namespace velkor::viewer_api
