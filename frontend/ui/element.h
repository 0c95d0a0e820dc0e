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
  virtual void update(Component& component) const = 0;
};

enum class ElementKind { None, Host, Text, Component };

class Element {
 public:
  Element() = default;  // renders nothing

  static Element host(std::string tag, Namespace ns = Namespace::Html);
  static Element text_node(std::string text);
  static Element component(std::shared_ptr<const ComponentThunk> thunk);

  // Builders. Each returns the element as an rvalue so calls chain on
  // temporaries and the result moves into a parent.
  Element&& key(std::string key);
  Element&& cls(std::string_view classes);
  Element&& cls_if(bool condition, std::string_view classes);
  Element&& attr(std::string name, std::string value);
  Element&& attr_if(bool condition, std::string name, std::string value);
  Element&& prop(std::string name, PropValue value);
  Element&& style(std::string name, std::string value);
  Element&& on(std::string type, Handler handler);
  Element&& ref(Ref* ref);
  Element&& child(Element child);
  Element&& children(std::vector<Element> children);
  Element&& text(std::string text);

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
