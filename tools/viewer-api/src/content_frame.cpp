/*
 * Builds an HTML page around one inscription's content, choosing the element by content type.
 * content_frame writes the head and styles, and body_of fills the body. Only text is copied into
 * the page, shortened and escaped; pictures, sound and documents are referred to by address, so
 * the browser fetches them with a further request.
 */
#include "content_frame.h"

#include "common/api_paths.h"
#include "html_text.h"

namespace velkor::viewer_api {
namespace {

// A library of a megabyte is no page to read; its opening shows what it is.
constexpr std::size_t text_preview_bytes = 4096;

enum class Presentation { Picture, Sound, Text, Document };

// Matches by prefix, so parameters such as "; charset=utf-8" do not matter. text/html has to be
// tested before the general text/ case, or pages would be shown as source. SVG starts with image/
// and so counts as a picture.
Presentation presentation_of(std::string_view type) {
  if (type.starts_with("image/")) return Presentation::Picture;
  if (type.starts_with("audio/")) return Presentation::Sound;
  if (type.starts_with("text/html")) return Presentation::Document;
  if (type.starts_with("text/") || type.starts_with("application/json")) return Presentation::Text;
  return Presentation::Document;
}

// The first bytes of `text`, never cutting a UTF-8 sequence in two, marked when cut.
std::string preview_of(std::string_view text) {
  if (text.size() <= text_preview_bytes) return std::string(text);
  // text[end] is the first byte left out, and it exists because the text is longer than the limit.
  // While it is a continuation byte (10xxxxxx) the cut moves back: for a three-byte character
  // starting at 4095, end goes from 4096 to 4095 and the whole character is dropped.
  std::size_t end = text_preview_bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  // The appended bytes are the UTF-8 form of an ellipsis, so a cut text is slightly longer than
  // the limit.
  return std::string(text.substr(0, end)) + "\xE2\x80\xA6";
}

constexpr std::string_view style =
    "html,body{margin:0;width:100%;height:100%;overflow:hidden;background:transparent}"
    "body{display:flex;align-items:center;justify-content:center}"
    ".content{display:block;width:100%;height:100%;border:0;object-fit:contain;background:transparent}"
    ".sound{width:80%}"
    ".text{flex:none;margin:0;padding:24px 28px;max-width:34em;box-sizing:border-box;white-space:pre-wrap;"
    "overflow-wrap:anywhere;font:16px/1.5 ui-monospace,'DejaVu Sans Mono',monospace;color:#1d1b16;"
    "background:#f7f2e6;border-radius:6px;transform-origin:center}";

// Scales the text page to the frame, again whenever the frame is resized.
constexpr std::string_view fit_script =
    "<script>const page=document.querySelector('.text');"
    "const fit=()=>{page.style.transform='none';"
    "const scale=Math.min(innerWidth/page.offsetWidth,innerHeight/page.offsetHeight);"
    "page.style.transform='scale('+scale+')';};"
    "addEventListener('resize',fit);fit();</script>";

std::string body_of(const std::string& address, const Reply& content) {
  switch (presentation_of(content.content_type)) {
    case Presentation::Picture: return "<img class=\"content\" src=\"" + address + "\" alt=\"\">";
    case Presentation::Sound: return "<audio class=\"sound\" controls src=\"" + address + "\"></audio>";
    case Presentation::Text:
      // The cut comes before the escaping; the other way round it could split an entity such as
      // &amp; in two.
      return "<pre class=\"text\">" + escape_html(preview_of(content.body)) + "</pre>" + std::string(fit_script);
    case Presentation::Document:
      // Sandboxed with scripts only: the document may run its code, but in an opaque origin, apart
      // from the frame page.
      return "<iframe class=\"content\" src=\"" + address + "\" sandbox=\"allow-scripts\" scrolling=\"no\"></iframe>";
  }
  // Reached by no enumerator; it gives the function a return value after the switch.
  return {};
}

}  // namespace

std::string content_frame(std::string_view id, const Reply& content) {
  // The id is escaped here, and body_of puts the address into its attributes as it is.
  const std::string address = std::string(api_paths::content.path) + escape_html(id);
  std::string html = "<!doctype html>\n<html><head><meta charset=\"utf-8\">";
  html += "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">";
  html += "<title>" + escape_html(id) + "</title><style>" + std::string(style) + "</style></head>\n<body>";
  html += body_of(address, content);
  html += "</body></html>\n";
  return html;
}

}  // namespace velkor::viewer_api
