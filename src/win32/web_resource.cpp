/*
 * Turns an asset answer into a web reply: a corrupt asset gives 500, another refusal 404, and a
 * success 200 with the asset's headers.
 */
#include "win32/web_resource.h"

#include "win32/wide_text.h"

namespace velkor::win32 {

WebResourceReply web_resource_reply(const AssetResult& answer) {
  if (!answer) {
    if (answer.error().refusal == AssetRefusal::Corrupt) return {500, L"Internal Server Error", L""};
    return {404, L"Not Found", L""};
  }
  std::string lines;
  // A pair such as Content-Type and text/html becomes "Content-Type: text/html" followed by CRLF.
  for (const auto& [name, value] : answer.value().headers) {
    lines.append(name).append(": ").append(value).append("\r\n");
  }
  return {200, L"OK", wide_from_utf8(lines)};
}

}  // namespace velkor::win32
