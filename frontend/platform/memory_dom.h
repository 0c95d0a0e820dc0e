#pragma once
// An in-memory document: the runtime patches it like the browser's DOM. The build draws the first view onto
// it; it has no layout, so every node measures empty.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/dom.h"

namespace velkor::platform {

using ui::NodeId;

class MemoryDom : public ui::Dom {
 public:
  MemoryDom();

  // Dom
  NodeId create_element(std::string_view tag, ui::Namespace ns) override;
  NodeId create_text(std::string_view text) override;
  void set_text(NodeId node, std::string_view text) override;
  void set_attribute(NodeId node, std::string_view name, std::string_view value) override;
  void remove_attribute(NodeId node, std::string_view name) override;
  void set_property(NodeId node, std::string_view name, const ui::PropValue& value) override;
  void set_style(NodeId node, std::string_view name, std::string_view value) override;
  void set_handler(NodeId node, std::string_view type, ui::Handler handler) override;
  void insert_before(NodeId parent, NodeId child, NodeId before) override;
  void remove(NodeId node) override;
  NodeId first_child(NodeId node) const override;
  NodeId next_sibling(NodeId node) const override;
  void release(NodeId node) override;
  std::vector<NodeId> adopt_children(NodeId parent) override { return children(parent); }
  ui::ExistingNode existing(NodeId node) const override;
  // Without layout every node measures empty and nothing scrolls.
  ui::Rect rect(NodeId) const override { return {}; }
  ui::ScrollState scroll(NodeId) const override { return {}; }
  void scroll_by(NodeId, double, double, ui::ScrollBehavior) override {}
  void set_pointer_capture(NodeId node, int pointer_id) override;
  void release_pointer_capture(NodeId node, int pointer_id) override;
  void focus(NodeId node, ui::FocusText text) override;
  void blur(NodeId node) override;

  // Hand out the ids of released nodes again, as the browser backend does.
  bool reuse_released_ids = false;

  // The container that roots are drawn into.
  NodeId body() const { return body_; }

  // Queries, in document order below `from` (the body when 0).
  std::vector<NodeId> all(const std::function<bool(NodeId)>& match, NodeId from = 0) const;
  std::vector<NodeId> by_class(std::string_view cls, NodeId from = 0) const;
  std::vector<NodeId> by_tag(std::string_view tag, NodeId from = 0) const;
  // The first match; 0 when there is none.
  NodeId first_by_class(std::string_view cls, NodeId from = 0) const;
  NodeId first_by_tag(std::string_view tag, NodeId from = 0) const;
  // The innermost element whose text content equals `text`.
  NodeId by_text(std::string_view text, NodeId from = 0) const;

  std::string tag(NodeId node) const;
  std::string text_content(NodeId node) const;
  std::optional<std::string> attribute(NodeId node, std::string_view name) const;
  std::optional<ui::PropValue> property(NodeId node, std::string_view name) const;
  std::string style(NodeId node, std::string_view name) const;
  // Every inline style declaration and property a node holds, by name.
  std::vector<std::pair<std::string, std::string>> styles(NodeId node) const;
  std::vector<std::pair<std::string, ui::PropValue>> properties(NodeId node) const;
  bool has_class(NodeId node, std::string_view cls) const;
  NodeId parent(NodeId node) const;
  std::vector<NodeId> children(NodeId node) const;
  bool attached(NodeId node) const;  // inside the body
  bool released(NodeId node) const;

  // Events bubble from the target up to the body.
  void dispatch(NodeId target, ui::Event event);

  std::optional<int> captured_pointer(NodeId node) const;
  // The focused node (0: none) and whether its text was selected when it got focus.
  NodeId focused() const { return focused_; }
  bool text_selected() const { return text_selected_; }

 private:
  struct Node {
    std::string tag;  // empty for a text node
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::map<std::string, ui::PropValue, std::less<>> properties;
    std::map<std::string, std::string, std::less<>> styles;
    std::map<std::string, ui::Handler, std::less<>> handlers;
    NodeId parent = 0;
    std::vector<NodeId> children;
    std::optional<int> captured_pointer;
    bool released = false;
  };
  Node& at(NodeId node);
  const Node& at(NodeId node) const;
  void collect(NodeId node, const std::function<bool(NodeId)>& match, std::vector<NodeId>& out) const;
  void detach(NodeId node);
  NodeId add(Node node);

  std::vector<Node> nodes_;
  NodeId body_;
  NodeId focused_ = 0;
  bool text_selected_ = false;
};

}  // namespace velkor::platform
