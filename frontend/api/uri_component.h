#pragma once

#include <string>
#include <string_view>

namespace velkor::api {

// Percent-encodes as a URI component: letters, digits and - _ . ! ~ * ' ( )
// stay; every other byte of the UTF-8 text becomes %XX in upper case.
std::string encode_uri_component(std::string_view text);

// One path segment that carries `text` and nothing else: encoded as a URI
// component, so "/", "?", "#" and "%" stay inside it. "." and "..", which an
// address resolves away however their dots are written, get their dots escaped
// twice. A well-formed inscription id or output comes out unchanged but for
// the output's colon (%3A).
std::string encode_path_segment(std::string_view text);

// Decodes a query value written as application/x-www-form-urlencoded.
std::string decode_form_component(std::string_view text);

// Encodes a query value as application/x-www-form-urlencoded (spaces as "+").
std::string encode_form_component(std::string_view text);

}  // namespace velkor::api
