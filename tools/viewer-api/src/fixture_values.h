#pragma once
// The value forms of fixture files: replies, documents and the files they name.

#include <filesystem>
#include <string>

#include "common/error_or.h"
#include "reply.h"

namespace velkor::viewer_api {

// Reads a whole file.
ErrorOr<std::string> read_file(const std::filesystem::path& file);

// Reads a file as JSON, naming the file and the fault when it is not.
ErrorOr<Json> read_json_file(const std::filesystem::path& file);

// The reply form {"status", "body", "contentType", "delayMs"}, every member optional.
// A text body is sent as it stands (as HTML unless `contentType` says otherwise); any other
// body is sent as JSON; without a body the answer is empty.
ErrorOr<Reply> read_reply(const Json& form);

// The document form: a text, or {"text": ...} or {"file": "files/name.svg"} with an optional
// "contentType". A file's type follows from its extension; a text is HTML.
ErrorOr<Reply> read_document(const Json& form, const std::filesystem::path& fixtures_dir);

}  // namespace velkor::viewer_api
