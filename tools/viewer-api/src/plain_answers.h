#pragma once
// Answers go out as they are, never compressed.
//
// httplib 0.11 compresses every text and JSON answer with Brotli at its slowest quality when the
// client accepts it, which browsers always do: about 10 ms for a few kilobytes of JSON, more than
// any real API spends and far more than loopback transfer saves, and it would show in every timing
// taken against this server.

namespace httplib {
struct Request;
}

namespace velkor::viewer_api {

// Called before routing: forgets the encodings the client accepts, so httplib picks none.
void refuse_compression(const httplib::Request& request);

}  // namespace velkor::viewer_api
