#pragma once
// What the host's relay of API requests accepts and what passes through it, both ways. The relay serves only the
// app's own document (a frame, or a page of another origin, is refused: it cannot send the relay's header without
// a preflight, and preflights are refused), and reaches only an API whose origin the host holds a token for.

#include <optional>
#include <string>
#include <string_view>

#include "common/error_or.h"
#include "common/web_origin.h"
#include "portable/http_client.h"

namespace velkor {

// A request of the web view to the app's origin, as the backend received it.
struct RelayCall {
  std::string method;
  std::string uri;  // the whole address
  HttpHeaders headers;
};

// Whether `uri` is on the relay's path of the app's origin: the relay answers it, whatever it asks.
bool is_relay_address(const Origin& app_origin, std::string_view uri);

// The request to send on, before the token is added.
struct RelayPlan {
  std::string origin;  // the API's, whose token is added
  std::string url;
  HttpHeaders headers;  // Range, Accept, the cache mode as Cache-Control, and a token the document gave
};

enum class RelayRefusal {
  Sender,   // not the app's document's own request
  Address,  // no API address that the relay may reach
};

ErrorOr<RelayPlan, RelayRefusal> plan_relay(const Origin& app_origin, const RelayCall& call);

// The upstream address a relay path names, when it names one the relay may reach: an http:// or https://
// origin spelled as a browser writes it, where the token may travel, followed by a path without dot segments,
// backslashes or user information, in any encoding.
std::optional<std::string> relayed_address(std::string_view relay_path);

// What the relay answers the document.
struct RelayAnswer {
  int status = 0;
  HttpHeaders headers;
  std::string body;
};

// The API's answer as it goes back: its status and body, the headers a reader of the answer needs, and the
// protocol of the host's connection.
RelayAnswer passed_answer(IncomingResponse response);
// Refused: nothing was sent.
RelayAnswer refused_answer();
// The API could not be reached: the document reports a transport failure with this description.
RelayAnswer failed_answer(std::string description);

}  // namespace velkor
