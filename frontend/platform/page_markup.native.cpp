/*
 * Serialises the children of a DOM node to HTML text, or says why that text could not stand for
 * them. A Writer walks the tree depth first and appends to one string, and a node that markup
 * cannot reproduce stores a refusal. From then on the sibling loops stop, and the refusal is
 * returned in place of the text built so far.
 */
#include "platform/page_markup.h"

#include <optional>
#include <string_view>

#include "platform/void_elements.h"

namespace velkor::platform {

namespace {

// Inside double quotes only the ampersand and the quote itself need replacing, so a < b stays as
// it is in an attribute but is rewritten as text.
std::string escaped(std::string_view text, bool in_attribute) {
  std::string out;
  for (char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<' && !in_attribute) {
      out += "&lt;";
    } else if (c == '>' && !in_attribute) {
      out += "&gt;";
    } else if (c == '"' && in_attribute) {
      out += "&quot;";
    } else {
      out += c;
    }
  }
  return out;
}

// A property the markup leaves out must hold what a freshly parsed node holds.
bool at_default(const ui::PropValue& value) {
  // An empty string, false and 0 count as default, so a property holding true or 3 makes node()
  // refuse.
  if (const auto* text = std::get_if<std::string>(&value)) return text->empty();
  if (const auto* flag = std::get_if<bool>(&value)) return !*flag;
  return std::get<double>(value) == 0;
}

class Writer {
 public:
  explicit Writer(const MemoryDom& dom) : dom_(dom) {}

  void children(NodeId parent) {
    for (NodeId child : dom_.children(parent)) {
      // A refusal deep in the tree is noticed here at each level. Closing tags may still be
      // appended on the way out, but result() then drops the text.
      if (refusal_) return;
      node(child);
    }
  }

  PageMarkup result() && {
    if (refusal_) return std::move(*refusal_);
    return std::move(out_);
  }

 private:
  void refuse(NodeId node, std::string why) { refusal_ = MarkupRefusal{"<" + dom_.tag(node) + "> " + std::move(why)}; }

  void node(NodeId node) {
    std::string tag = dom_.tag(node);
    if (tag.empty()) {
      out_ += escaped(dom_.text_content(node), false);
      return;
    }
    // An HTML parser reads the content of these two as raw text, so the character references that
    // escaped() writes would not be turned back.
    if (tag == "script" || tag == "style") return refuse(node, "cannot be page markup");
    if (auto styles = dom_.styles(node); !styles.empty()) {
      return refuse(node, "has the inline style " + styles.front().first + ": " + styles.front().second);
    }
    for (const auto& [name, value] : dom_.properties(node)) {
      if (!at_default(value)) return refuse(node, "holds live state in its property " + name);
    }
    out_ += "<" + tag;
    for (const auto& [name, value] : dom_.existing(node).attributes) {
      out_ += " " + name + "=\"" + escaped(value, true) + "\"";
    }
    out_ += ">";
    if (is_void_element(tag)) {
      if (!dom_.children(node).empty()) refuse(node, "is a void element with children");
      return;
    }
    children(node);
    out_ += "</" + tag + ">";
  }

  const MemoryDom& dom_;
  std::string out_;
  std::optional<MarkupRefusal> refusal_;
};

}  // namespace

PageMarkup page_markup(const MemoryDom& dom, NodeId parent) {
  Writer writer(dom);
  writer.children(parent);
  return std::move(writer).result();
}

}  // namespace velkor::platform
