/*
 * Resolves a reference in three steps: both addresses are cleaned and split into parts, the
 * target's parts are chosen from the two, and join writes them out again. The further left a
 * reference starts, the less it takes from the base: one with a host keeps only the base's scheme,
 * while one with just a fragment keeps scheme, host, path and query. The base's own fragment is
 * never carried over.
 */
#include "render/url_resolution.h"

#include <optional>
#include <vector>

namespace velkor::render {
namespace {

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// An absent part differs from an empty one: "a?" has an empty query, and join writes its question
// mark back.
struct Parts {
  std::optional<std::string> scheme;
  std::optional<std::string> authority;
  std::string path;
  std::optional<std::string> query;
  std::optional<std::string> fragment;
};

// Where the scheme's colon is, or npos.
std::size_t scheme_end(std::string_view address) {
  if (address.empty() || !is_alpha(address[0])) return std::string_view::npos;
  for (std::size_t i = 1; i < address.size(); ++i) {
    const char c = address[i];
    if (c == ':') return i;
    // A slash before the colon ends the search, so "a/b:c" has no scheme and is read as a path.
    if (!is_alpha(c) && !is_digit(c) && c != '+' && c != '-' && c != '.') return std::string_view::npos;
  }
  return std::string_view::npos;
}

// A browser drops surrounding spaces and control characters and every tab and
// line break, and reads a backslash before the query as a slash.
std::string clean(std::string_view address) {
  std::size_t begin = 0, end = address.size();
  while (begin < end && static_cast<unsigned char>(address[begin]) <= 0x20) ++begin;
  while (end > begin && static_cast<unsigned char>(address[end - 1]) <= 0x20) --end;
  std::string out;
  bool in_path = true;
  for (char c : address.substr(begin, end - begin)) {
    if (c == '\t' || c == '\n' || c == '\r') continue;
    if (c == '?' || c == '#') in_path = false;
    out += (in_path && c == '\\') ? '/' : c;
  }
  return out;
}

Parts split(std::string_view address) {
  Parts parts;
  if (auto colon = scheme_end(address); colon != std::string_view::npos) {
    parts.scheme = std::string(address.substr(0, colon));
    address.remove_prefix(colon + 1);
  }
  // The order of the cuts matters: a question mark after the hash belongs to the fragment, and a
  // slash inside the query must not be taken for the end of the host.
  if (auto hash = address.find('#'); hash != std::string_view::npos) {
    parts.fragment = std::string(address.substr(hash + 1));
    address = address.substr(0, hash);
  }
  if (auto mark = address.find('?'); mark != std::string_view::npos) {
    parts.query = std::string(address.substr(mark + 1));
    address = address.substr(0, mark);
  }
  if (address.substr(0, 2) == "//") {
    address.remove_prefix(2);
    const std::size_t slash = address.find('/');
    parts.authority = std::string(address.substr(0, slash));
    address = slash == std::string_view::npos ? std::string_view() : address.substr(slash);
  }
  parts.path = std::string(address);
  return parts;
}

std::string remove_dot_segments(std::string_view path) {
  const bool rooted = !path.empty() && path.front() == '/';
  std::vector<std::string_view> segments;
  bool ends_as_directory = false;
  std::size_t at = rooted ? 1 : 0;
  // The bound includes path.size(), so a trailing slash yields a last empty segment: "/a/" gives
  // "a" and "", which join up as "/a/" again.
  while (at <= path.size()) {
    std::size_t slash = path.find('/', at);
    if (slash == std::string_view::npos) slash = path.size();
    const std::string_view segment = path.substr(at, slash - at);
    ends_as_directory = segment == "." || segment == "..";
    if (segment == "..") {
      // With nothing left to drop, the segment is ignored: "/../a" becomes "/a".
      if (!segments.empty()) segments.pop_back();
    } else if (segment != ".") {
      segments.push_back(segment);
    }
    at = slash + 1;
  }
  std::string out = rooted ? "/" : "";
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (i > 0) out += '/';
    out += segments[i];
  }
  // A final dot segment names a directory: "/a/b/.." leaves "a" and is written "/a/".
  if (ends_as_directory && !segments.empty()) out += '/';
  return out;
}

// Puts a relative path in place of whatever follows the base's last slash: "/a/b" and "c" give
// "/a/c". A host without a path counts as its root.
std::string merge(const Parts& base, std::string_view path) {
  if (base.authority && base.path.empty()) return "/" + std::string(path);
  const std::size_t slash = base.path.rfind('/');
  return (slash == std::string::npos ? std::string() : base.path.substr(0, slash + 1)) + std::string(path);
}

std::string join(const Parts& parts) {
  std::string out;
  if (parts.scheme) out += *parts.scheme + ":";
  if (parts.authority) out += "//" + *parts.authority;
  out += parts.path;
  if (parts.query) out += "?" + *parts.query;
  if (parts.fragment) out += "#" + *parts.fragment;
  return out;
}

}  // namespace

std::string resolve_url(std::string_view base_address, std::string_view reference) {
  const std::string cleaned = clean(reference);
  // Returned before any cleaning shows, since turning backslashes or dropping line breaks could
  // alter the content of a "data:" address.
  if (scheme_end(cleaned) != std::string_view::npos) return std::string(reference);

  const Parts base = split(clean(base_address));
  const Parts ref = split(cleaned);
  Parts target{base.scheme, base.authority, {}, ref.query, ref.fragment};
  if (ref.authority) {
    target.authority = ref.authority;
    target.path = remove_dot_segments(ref.path);
  } else if (ref.path.empty()) {
    target.path = base.path;
    // "?x" replaces the base's query, while "#f" or an empty reference keeps it.
    if (!ref.query) target.query = base.query;
  } else if (ref.path.front() == '/') {
    target.path = remove_dot_segments(ref.path);
  } else {
    target.path = remove_dot_segments(merge(base, ref.path));
  }
  // A host's root is written "/", as a browser writes it.
  if (target.authority && target.path.empty()) target.path = "/";
  return join(target);
}

}  // namespace velkor::render
