#include "plain_answers.h"

#include <httplib.h>

namespace velkor::viewer_api {

void refuse_compression(const httplib::Request& request) {
  // The request is httplib's own, mutable object; routing hands it out as const only.
  const_cast<httplib::Request&>(request).headers.erase("Accept-Encoding");
}

}  // namespace velkor::viewer_api
