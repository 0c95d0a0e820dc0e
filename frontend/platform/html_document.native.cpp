/*
 * Turns markup into a flat list of elements and a list of text runs in one forward scan, then
 * answers queries from those lists. The constructor runs the scan once: Reader holds the position
 * and a stack of open elements and fills the lists as it meets tags and text. An element remembers
 * which text runs were written while it was open, so its text content is a join over that range
 * and needs no tree. Queries walk the elements from the first, which gives document order, and
 * change nothing.
 */
#include "platform/html_document.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/void_elements.h"

namespace velkor::platform {

// A flat reading: elements in document order, each with the range of text runs
// that lie inside it. Nothing recurses, so deep or huge markup costs only its length.
struct HtmlDocument::Parsed {
  struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;  // first of each name wins
    // Half-open range of indices into texts. In "<p>a<b>b</b>c</p>" the runs are a, b, c; p holds
    // 0 to 3 and b holds 1 to 2.
    std::size_t text_begin = 0, text_end = 0;
  };
  std::vector<Element> elements;
  std::vector<std::string> texts;
};

namespace {

using Parsed = HtmlDocument::Parsed;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Changes ASCII letters only, so the bytes of a UTF-8 sequence pass through untouched and the
// locale plays no part.
char lower_char(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), lower_char);
  return out;
}

bool one_of(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Content read as plain text up to the closing tag; the escapable ones decode references.
bool is_raw_text(std::string_view tag) {
  return one_of(tag, {"script", "style", "xmp", "iframe", "noembed", "noframes", "plaintext"});
}
bool is_escapable_raw_text(std::string_view tag) { return one_of(tag, {"title", "textarea"}); }

void append_utf8(std::string& out, std::uint32_t code) {
  // Zero, surrogates and values past the last code point become U+FFFD, so the bytes written are
  // well-formed UTF-8 for every input.
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    // Two bytes: 0xE9 gives 0xC3 (top bits 3) and 0xA9 (low six bits 0x29).
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    // Three bytes: 0x20AC gives 0xE2, 0x82, 0xAC.
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Numeric references and the few named ones that case markup uses; anything else stays as written.
std::size_t decode_reference(std::string_view text, std::size_t at, std::string& out) {
  // The semicolon is part of each name, so "&amp" without it stays as text.
  static constexpr std::pair<std::string_view, std::string_view> named[] = {
      {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&nbsp;", "\xC2\xA0"}};
  for (const auto& [name, value] : named) {
    // substr stops at the end of the text, so a name cut short there compares unequal.
    if (text.substr(at, name.size()) == name) {
      out += value;
      return name.size();
    }
  }
  if (text.substr(at, 2) != "&#") {
    // Only the ampersand is consumed; decode() then copies what follows as ordinary characters.
    out += '&';
    return 1;
  }
  std::size_t i = at + 2;
  const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
  if (hex) ++i;
  std::uint32_t code = 0;
  std::size_t digits = 0;
  for (; i < text.size(); ++i, ++digits) {
    const char c = text[i];
    int digit = c >= '0' && c <= '9'          ? c - '0'
                : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                              : -1;
    if (digit < 0) break;
    // Capping after each digit, one past the last code point, keeps a long number from wrapping
    // round to a valid code. Sixteen times the cap still fits in 32 bits, and append_utf8 turns
    // the cap itself into U+FFFD.
    code = std::min<std::uint32_t>(code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit), 0x110000);
  }
  // "&#;" or "&#x" has no number, so the ampersand is kept and the rest follows as text.
  if (digits == 0) {
    out += '&';
    return 1;
  }
  // The semicolon is optional here: "&#65 b" gives "A b".
  if (i < text.size() && text[i] == ';') ++i;
  append_utf8(out, code);
  return i - at;
}

std::string decode(std::string_view text) {
  std::string out;
  // No reference decodes to more bytes than it took to write, so this is enough. The tightest case
  // is "&#0", three bytes for the three of U+FFFD.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '&') {
      // The result is at least 1, so the loop moves on at every step.
      i += decode_reference(text, i, out);
    } else {
      out += text[i++];
    }
  }
  return out;
}

// Holds a view of the markup and a reference to the result, so both must outlive it. One object
// serves one run().
class Reader {
 public:
  Reader(std::string_view markup, Parsed& parsed) : text_(markup), parsed_(parsed) {}

  void run() {
    while (pos_ < text_.size()) {
      const std::size_t open = text_.find('<', pos_);
      // Without a further "<", open is npos and the count is still past the end, so substr takes
      // the whole rest.
      add_text(decode(text_.substr(pos_, open - pos_)));
      if (open == std::string_view::npos) break;
      pos_ = open;
      markup();
    }
    // Elements never closed reach to the end of the text. Without this their text_end would stay 0
    // and they would look empty.
    for (std::size_t element : open_) parsed_.elements[element].text_end = parsed_.texts.size();
  }

 private:
  void add_text(std::string text) {
    if (!text.empty()) parsed_.texts.push_back(std::move(text));
  }

  void skip_past(std::string_view end) {
    const std::size_t found = text_.find(end, pos_);
    // A missing terminator uses up the rest of the markup.
    pos_ = found == std::string_view::npos ? text_.size() : found + end.size();
  }

  // Entered with pos_ on a "<". Each branch moves past it, which is what lets run() finish.
  void markup() {
    const std::string_view rest = text_.substr(pos_);
    // Must come before the test for "!", which would end a comment at its first ">" instead of at
    // "-->".
    if (rest.substr(0, 4) == "<!--") {
      pos_ += 4;
      skip_past("-->");
    } else if (rest.size() > 2 && rest[1] == '/' && is_letter(rest[2])) {
      pos_ += 2;
      std::string tag = lower(name());
      // Anything written after the name in an end tag is dropped.
      skip_past(">");
      close(tag);
    } else if (rest.size() > 1 && is_letter(rest[1])) {
      ++pos_;
      start_tag();
    } else if (rest.size() > 1 && (rest[1] == '!' || rest[1] == '?' || rest[1] == '/')) {
      // Doctypes, processing instructions and "</" without a letter after it leave no trace.
      skip_past(">");
    } else {
      // A "<" that starts no markup is text: "a < b" becomes the runs "a ", "<" and " b".
      add_text("<");
      ++pos_;
    }
  }

  // Expects pos_ just after "<" or "</". Stopping at "/" makes "<br/>" give "br".
  std::string_view name() {
    const std::size_t begin = pos_;
    while (pos_ < text_.size() && !is_space(text_[pos_]) && text_[pos_] != '/' && text_[pos_] != '>') ++pos_;
    return text_.substr(begin, pos_ - begin);
  }

  // A tag that the markup's end cuts off is dropped, as a browser drops it.
  void start_tag() {
    // text_begin is the number of runs so far, so the first run added after this tag is the first
    // one inside the element.
    Parsed::Element element{lower(name()), {}, parsed_.texts.size(), 0};
    if (!attributes(element.attributes)) return;
    const std::size_t index = parsed_.elements.size();
    // Copied because the element is moved away on the next line.
    const std::string tag = element.tag;
    parsed_.elements.push_back(std::move(element));
    // A void element has no end tag. Left open, it would take in the text that follows it.
    if (is_void_element(tag)) {
      parsed_.elements[index].text_end = parsed_.texts.size();
      return;
    }
    open_.push_back(index);
    if (is_raw_text(tag) || is_escapable_raw_text(tag)) raw_text(tag);
  }

  // False when the markup ends before the tag does.
  bool attributes(std::vector<std::pair<std::string, std::string>>& out) {
    while (pos_ < text_.size()) {
      while (pos_ < text_.size() && (is_space(text_[pos_]) || text_[pos_] == '/')) ++pos_;
      if (pos_ >= text_.size()) return false;
      if (text_[pos_] == '>') {
        ++pos_;
        return true;
      }
      const std::size_t begin = pos_++;  // the first character may be anything, even "="
      while (pos_ < text_.size() && !is_space(text_[pos_]) && text_[pos_] != '/' && text_[pos_] != '>' &&
             text_[pos_] != '=') {
        ++pos_;
      }
      // Lower case, so lookups by name can compare exactly.
      std::string attribute = lower(text_.substr(begin, pos_ - begin));
      // Read even for a repeated name, since this moves pos_ past the value: "a=1 A=2" keeps a as
      // 1.
      std::string value = attribute_value();
      const bool seen = std::any_of(out.begin(), out.end(), [&](const auto& a) { return a.first == attribute; });
      if (!seen) out.emplace_back(std::move(attribute), std::move(value));
    }
    return false;
  }

  std::string attribute_value() {
    // Looks ahead without moving pos_: in "checked name=x" the space after checked leads to
    // another attribute, not to a value. An attribute without "=" gets an empty value.
    std::size_t at = pos_;
    while (at < text_.size() && is_space(text_[at])) ++at;
    if (at >= text_.size() || text_[at] != '=') return {};
    pos_ = at + 1;
    while (pos_ < text_.size() && is_space(text_[pos_])) ++pos_;
    if (pos_ < text_.size() && (text_[pos_] == '"' || text_[pos_] == '\'')) {
      const char quote = text_[pos_++];
      // An unclosed quote takes in the rest of the markup; attributes() then finds no ">" and the
      // tag is dropped.
      const std::size_t end = std::min(text_.find(quote, pos_), text_.size());
      std::string value = decode(text_.substr(pos_, end - pos_));
      pos_ = std::min(end + 1, text_.size());
      return value;
    }
    // A slash belongs to an unquoted value, so "href=/a/b" is read whole.
    const std::size_t begin = pos_;
    while (pos_ < text_.size() && !is_space(text_[pos_]) && text_[pos_] != '>') ++pos_;
    return decode(text_.substr(begin, pos_ - begin));
  }

  // The content up to the matching closing tag, in any letter case.
  void raw_text(const std::string& tag) {
    const std::string closing = "</" + tag;
    std::size_t end = pos_;
    while (true) {
      end = text_.find("</", end);
      // Lowering the piece on each try lets "</SCRIPT" close "<script>". Other "</" sequences stay
      // part of the content.
      if (end == std::string_view::npos || lower(text_.substr(end, closing.size())) == closing) break;
      end += 2;
    }
    const std::string_view content =
        text_.substr(pos_, end == std::string_view::npos ? std::string_view::npos : end - pos_);
    add_text(is_raw_text(tag) ? std::string(content) : decode(content));
    // With no closing tag the element stays in open_, and run() sets its end.
    if (end == std::string_view::npos) {
      pos_ = text_.size();
      return;
    }
    pos_ = end + closing.size();
    skip_past(">");
    // Comes after add_text, so that the element's range includes its content.
    close(tag);
  }

  // Closes the innermost open element of this name and all opened inside it; a stray end tag is ignored.
  void close(const std::string& tag) {
    // depth is one more than the index, so the unsigned counter can stop at zero. With div, b and
    // i open, "</b>" ends both i and b and leaves div open.
    for (std::size_t depth = open_.size(); depth > 0; --depth) {
      if (parsed_.elements[open_[depth - 1]].tag != tag) continue;
      for (std::size_t k = depth - 1; k < open_.size(); ++k) parsed_.elements[open_[k]].text_end = parsed_.texts.size();
      open_.resize(depth - 1);
      return;
    }
  }

  std::string_view text_;
  Parsed& parsed_;
  std::size_t pos_ = 0;
  // Indices into the elements not yet closed, outermost first. Indices stay valid when the vector
  // grows, where pointers would not.
  std::vector<std::size_t> open_;
};

// Null means the attribute is absent, which keeps it apart from an empty value. The pointer leads
// into the element and lives as long as it does.
const std::string* attribute_of(const Parsed::Element& element, std::string_view name) {
  for (const auto& [key, value] : element.attributes) {
    if (key == name) return &value;
  }
  return nullptr;
}

// Compares whole words with letter case kept: "btn" is found in "big btn" but not in "btn-big".
bool has_class(const Parsed::Element& element, std::string_view cls) {
  const std::string* classes = attribute_of(element, "class");
  if (!classes) return false;
  std::string_view rest = *classes;
  while (!rest.empty()) {
    std::size_t begin = 0;
    while (begin < rest.size() && is_space(rest[begin])) ++begin;
    std::size_t end = begin;
    while (end < rest.size() && !is_space(rest[end])) ++end;
    // The length check skips the empty piece left by trailing spaces.
    if (end > begin && rest.substr(begin, end - begin) == cls) return true;
    rest.remove_prefix(end);
  }
  return false;
}

bool matches(const Parsed::Element& element, const HtmlQuery& query) {
  if (!query.tag.empty() && element.tag != query.tag) return false;
  if (!query.cls.empty() && !has_class(element, query.cls)) return false;
  if (!query.id.empty()) {
    // The id is compared as one whole value, spaces included.
    const std::string* id = attribute_of(element, "id");
    if (!id || *id != query.id) return false;
  }
  return true;
}

}  // namespace

// All names, values and texts are copied out, so the markup may go away after construction.
HtmlDocument::HtmlDocument(std::string_view markup) : parsed_(std::make_unique<Parsed>()) {
  Reader(markup, *parsed_).run();
}

// Defined here because unique_ptr needs the full Parsed type to delete it.
HtmlDocument::~HtmlDocument() = default;

std::vector<std::optional<std::string>> HtmlDocument::attribute_values(const HtmlQuery& query,
                                                                       std::string_view attribute) const {
  std::vector<std::optional<std::string>> values;
  for (const auto& element : parsed_->elements) {
    if (!matches(element, query)) continue;
    const std::string* value = attribute_of(element, attribute);
    values.push_back(value ? std::optional<std::string>(*value) : std::nullopt);
  }
  return values;
}

std::optional<std::string> HtmlDocument::text_of_first(const HtmlQuery& query) const {
  for (const auto& element : parsed_->elements) {
    if (!matches(element, query)) continue;
    std::string text;
    // An element without text gives an empty string; none means that nothing matched.
    for (std::size_t i = element.text_begin; i < element.text_end; ++i) text += parsed_->texts[i];
    return text;
  }
  return std::nullopt;
}

}  // namespace velkor::platform
