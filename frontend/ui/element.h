#pragma once
// Elements: the value that a view's render() returns. A host element names a
// tag; a component element carries a component type with its props.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/dom.h"

namespace velkor::ui {

class Component;

// Where a view keeps hold of one of its DOM nodes; set while the node exists.
struct Ref {
  NodeId node = 0;
};

class ComponentThunk {
 public:
  virtual ~ComponentThunk() = default;
  virtual const void* type() const = 0;
  virtual std::unique_ptr<Component> create() const = 0;
  // Hands the component its new props; false when it need not be redrawn for them.
  virtual bool update(Component& component) const = 0;
};

enum class ElementKind { None, Host, Text, Component };

class Element {
 public:
  Element() = default;  // renders nothing

  static Element host(std::string tag, Namespace ns = Namespace::Html);
  static Element text_node(std::string text);
  static Element component(std::shared_ptr<const ComponentThunk> thunk);

  // Builders. On a temporary each returns an rvalue, so calls chain and the
  // result moves into a parent; on a named element each returns a reference,
  // so `const auto& e = h("div").cls("x");` cannot dangle.
  Element& key(std::string key) &;
  Element&& key(std::string key) && { return std::move(this->key(std::move(key))); }
  Element& cls(std::string_view classes) &;
  Element&& cls(std::string_view classes) && { return std::move(this->cls(classes)); }
  Element& cls_if(bool condition, std::string_view classes) &;
  Element&& cls_if(bool condition, std::string_view classes) && { return std::move(this->cls_if(condition, classes)); }
  Element& attr(std::string name, std::string value) &;
  Element&& attr(std::string name, std::string value) && {
    return std::move(this->attr(std::move(name), std::move(value)));
  }
  Element& attr_if(bool condition, std::string name, std::string value) &;
  Element&& attr_if(bool condition, std::string name, std::string value) && {
    return std::move(this->attr_if(condition, std::move(name), std::move(value)));
  }
  Element& prop(std::string name, PropValue value) &;
  Element&& prop(std::string name, PropValue value) && {
    return std::move(this->prop(std::move(name), std::move(value)));
  }
  Element& style(std::string name, std::string value) &;
  Element&& style(std::string name, std::string value) && {
    return std::move(this->style(std::move(name), std::move(value)));
  }
  Element& on(std::string type, Handler handler) &;
  Element&& on(std::string type, Handler handler) && {
    return std::move(this->on(std::move(type), std::move(handler)));
  }
  Element& ref(Ref* ref) &;
  Element&& ref(Ref* ref) && { return std::move(this->ref(ref)); }
  Element& child(Element child) &;
  Element&& child(Element child) && { return std::move(this->child(std::move(child))); }
  Element& children(std::vector<Element> children) &;
  Element&& children(std::vector<Element> children) && { return std::move(this->children(std::move(children))); }
  Element& text(std::string text) &;
  Element&& text(std::string text) && { return std::move(this->text(std::move(text))); }

  ElementKind kind() const { return kind_; }
  const std::string& tag() const { return tag_; }
  Namespace ns() const { return ns_; }
  const std::string& key_value() const { return key_; }
  const std::string& text_value() const { return text_; }
  const std::string& class_value() const { return classes_; }
  const std::vector<std::pair<std::string, std::string>>& attributes() const { return attributes_; }
  const std::vector<std::pair<std::string, PropValue>>& properties() const { return properties_; }
  const std::vector<std::pair<std::string, std::string>>& styles() const { return styles_; }
  const std::vector<std::pair<std::string, Handler>>& handlers() const { return handlers_; }
  Ref* ref_target() const { return ref_; }
  const ComponentThunk* thunk() const { return thunk_.get(); }
  std::vector<Element>& child_list() { return children_; }

  // Identity for reconciliation: two elements match when kind, type and key agree.
  bool same_type(const Element& other) const;

 private:
  ElementKind kind_ = ElementKind::None;
  std::string tag_;
  Namespace ns_ = Namespace::Html;
  std::string key_;
  std::string text_;
  std::string classes_;
  std::vector<std::pair<std::string, std::string>> attributes_;
  std::vector<std::pair<std::string, PropValue>> properties_;
  std::vector<std::pair<std::string, std::string>> styles_;
  std::vector<std::pair<std::string, Handler>> handlers_;
  Ref* ref_ = nullptr;
  std::shared_ptr<const ComponentThunk> thunk_;
  std::vector<Element> children_;
};

// Shorthands used by every view.
inline Element h(std::string tag) { return Element::host(std::move(tag)); }
inline Element svg(std::string tag) { return Element::host(std::move(tag), Namespace::Svg); }
inline Element text(std::string value) { return Element::text_node(std::move(value)); }

}  // namespace velkor::ui
