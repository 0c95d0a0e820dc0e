#pragma once
// The app origin's answers in the form WebView2 takes them: status, reason and "Name: value" header lines.

#include <string>

#include "portable/asset_answer.h"

namespace velkor::win32 {

struct WebResourceReply {
  int status;
  std::wstring reason;
  std::wstring headers;  // each line ends in CRLF
};

WebResourceReply web_resource_reply(const AssetResult& answer);

}  // namespace velkor::win32
