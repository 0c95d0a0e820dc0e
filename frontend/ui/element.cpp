/*
 * Builds elements as plain values: a factory sets the kind, then the builders add to the lists
 * that the reconciler later compares with the previous drawing. Nothing here touches a document.
 */
#include "ui/element.h"

namespace velkor::ui {

Element Element::host(std::string tag, Namespace ns) {
  Element e;
  e.kind_ = ElementKind::Host;
  e.tag_ = std::move(tag);
  e.ns_ = ns;
  return e;
}

Element Element::text_node(std::string text) {
  Element e;
  e.kind_ = ElementKind::Text;
  e.text_ = std::move(text);
  return e;
}

Element Element::component(std::shared_ptr<const ComponentThunk> thunk) {
  Element e;
  e.kind_ = ElementKind::Component;
  e.thunk_ = std::move(thunk);
  return e;
}

Element& Element::key(std::string key) & {
  key_ = std::move(key);
  return *this;
}

// Adds to the classes already there: "a" and then "b" give "a b", and an empty string adds no
// stray space.
Element& Element::cls(std::string_view classes) & {
  if (!classes.empty()) {
    if (!classes_.empty()) classes_ += ' ';
    classes_ += classes;
  }
  return *this;
}

Element& Element::cls_if(bool condition, std::string_view classes) & {
  if (condition) cls(classes);
  return *this;
}

Element& Element::attr(std::string name, std::string value) & {
  attributes_.emplace_back(std::move(name), std::move(value));
  return *this;
}

Element& Element::attr_if(bool condition, std::string name, std::string value) & {
  if (condition) attr(std::move(name), std::move(value));
  return *this;
}

Element& Element::prop(std::string name, PropValue value) & {
  properties_.emplace_back(std::move(name), std::move(value));
  return *this;
}

Element& Element::style(std::string name, std::string value) & {
  styles_.emplace_back(std::move(name), std::move(value));
  return *this;
}

Element& Element::on(std::string type, Handler handler) & {
  handlers_.emplace_back(std::move(type), std::move(handler));
  return *this;
}

// The element does not own `ref`. The reconciler writes to it on later patches and on unmount, so
// it has to outlive the mounted node.
Element& Element::ref(Ref* ref) & {
  ref_ = ref;
  return *this;
}

Element& Element::child(Element child) & {
  children_.push_back(std::move(child));
  return *this;
}

Element& Element::children(std::vector<Element> children) & {
  for (auto& c : children) children_.push_back(std::move(c));
  return *this;
}

// Appends a text child after the existing children; the element's own text value is left alone.
Element& Element::text(std::string value) & {
  children_.push_back(Element::text_node(std::move(value)));
  return *this;
}

// Unkeyed elements have an empty key, so they match each other here but not a keyed one. Text
// elements match whatever their text, which lets the node be kept and only its text rewritten.
bool Element::same_type(const Element& other) const {
  if (kind_ != other.kind_ || key_ != other.key_) return false;
  switch (kind_) {
    case ElementKind::Host: return tag_ == other.tag_ && ns_ == other.ns_;
    case ElementKind::Component: return thunk_->type() == other.thunk_->type();
    default: return true;
  }
}

}  // namespace velkor::ui
