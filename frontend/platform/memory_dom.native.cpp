/*
 * Keeps a document tree in one vector, where a node's id is its index and the links between
 * parents and children are ids. Nodes start detached, are placed by insert_before, taken out by
 * remove and marked by release; their slots stay, so old ids still resolve. Queries walk down
 * through collect, while events and attached() climb the parent links until they reach 0.
 */
#include "platform/memory_dom.h"

#include <algorithm>
#include <stdexcept>

namespace velkor::platform {

MemoryDom::MemoryDom() {
  nodes_.emplace_back();  // id 0 names no node
  // Created after the filler, so the body gets id 1. It starts without a parent, which is where
  // upward walks end.
  body_ = create_element("body", ui::Namespace::Html);
}

// Throws for 0 and for ids never handed out. The reference holds only until the next node is
// added, since the vector may then move its contents.
MemoryDom::Node& MemoryDom::at(NodeId node) {
  if (node == 0 || node >= nodes_.size()) throw std::out_of_range("no such node");
  return nodes_[node];
}

const MemoryDom::Node& MemoryDom::at(NodeId node) const {
  if (node == 0 || node >= nodes_.size()) throw std::out_of_range("no such node");
  return nodes_[node];
}

NodeId MemoryDom::add(Node node) {
  if (reuse_released_ids) {
    for (NodeId id = 1; id < nodes_.size(); ++id) {
      // A released node that still has a parent is listed among that parent's children; reusing
      // its id would make the new node appear there. The lowest free id is taken.
      if (nodes_[id].released && !nodes_[id].parent) {
        // Replaces the whole node, so the released mark and all old content go with it.
        nodes_[id] = std::move(node);
        return id;
      }
    }
  }
  nodes_.push_back(std::move(node));
  return static_cast<NodeId>(nodes_.size() - 1);
}

NodeId MemoryDom::create_element(std::string_view tag, ui::Namespace) {
  Node node;
  // The tag must not be empty, since an empty tag is what marks a text node. The namespace is not
  // kept.
  node.tag = tag;
  return add(std::move(node));
}

NodeId MemoryDom::create_text(std::string_view text) {
  Node node;
  node.text = text;
  return add(std::move(node));
}

void MemoryDom::set_text(NodeId node, std::string_view text) { at(node).text = text; }

void MemoryDom::set_attribute(NodeId node, std::string_view name, std::string_view value) {
  auto& attributes = at(node).attributes;
  for (auto& [key, current] : attributes) {
    if (key == name) {
      // Changed in place, so an attribute keeps the position it had when first set.
      current = value;
      return;
    }
  }
  attributes.emplace_back(name, value);
}

void MemoryDom::remove_attribute(NodeId node, std::string_view name) {
  auto& attributes = at(node).attributes;
  attributes.erase(std::remove_if(attributes.begin(), attributes.end(), [&](const auto& a) { return a.first == name; }),
                   attributes.end());
}

void MemoryDom::set_property(NodeId node, std::string_view name, const ui::PropValue& value) {
  at(node).properties[std::string(name)] = value;
}

void MemoryDom::set_style(NodeId node, std::string_view name, std::string_view value) {
  auto& styles = at(node).styles;
  // An empty value removes the declaration, as it does in a browser's style object.
  if (value.empty()) {
    if (auto it = styles.find(name); it != styles.end()) styles.erase(it);
  } else {
    styles[std::string(name)] = value;
  }
}

void MemoryDom::set_handler(NodeId node, std::string_view type, ui::Handler handler) {
  auto& handlers = at(node).handlers;
  // An empty handler removes the one set for this type; there is at most one for each type on a
  // node.
  if (handler) {
    handlers[std::string(type)] = std::move(handler);
  } else if (auto it = handlers.find(type); it != handlers.end()) {
    handlers.erase(it);
  }
}

void MemoryDom::detach(NodeId node) {
  Node& n = at(node);
  if (!n.parent) return;
  auto& siblings = at(n.parent).children;
  // Relies on both directions of the link agreeing: a node with a parent is in that parent's list
  // exactly once.
  siblings.erase(std::find(siblings.begin(), siblings.end(), node));
  n.parent = 0;
}

void MemoryDom::insert_before(NodeId parent, NodeId child, NodeId before) {
  if (at(child).released) throw std::logic_error("insert of a released node");
  // Must come before the position is looked up, because erasing from the same list shifts it.
  // Moving 2 before 4 in 2, 3, 4 first leaves 3, 4 and then gives 3, 2, 4.
  detach(child);
  auto& children = at(parent).children;
  auto position = before ? std::find(children.begin(), children.end(), before) : children.end();
  if (before && position == children.end()) throw std::logic_error("reference node is not a child");
  children.insert(position, child);
  at(child).parent = parent;
}

// The node keeps its id and its subtree and can be inserted again.
void MemoryDom::remove(NodeId node) { detach(node); }

NodeId MemoryDom::first_child(NodeId node) const {
  const auto& children = at(node).children;
  return children.empty() ? 0 : children.front();
}

NodeId MemoryDom::next_sibling(NodeId node) const {
  const Node& n = at(node);
  if (!n.parent) return 0;
  const auto& siblings = at(n.parent).children;
  auto it = std::find(siblings.begin(), siblings.end(), node);
  // The increment inside the test steps to the sibling, and the last child gives 0.
  return (it == siblings.end() || ++it == siblings.end()) ? 0 : *it;
}

// Marks the node without detaching it or clearing its content. Dropping the handlers frees
// whatever they captured.
void MemoryDom::release(NodeId node) {
  Node& n = at(node);
  n.released = true;
  n.handlers.clear();
  if (focused_ == node) focused_ = 0;
}

ui::ExistingNode MemoryDom::existing(NodeId node) const {
  const Node& n = at(node);
  // Text nodes are reported under the DOM's own node name for text and carry no attributes.
  if (n.tag.empty()) return {"#text", n.text, {}};
  return {n.tag, {}, n.attributes};
}

void MemoryDom::set_pointer_capture(NodeId node, int pointer_id) { at(node).captured_pointer = pointer_id; }

void MemoryDom::release_pointer_capture(NodeId node, int pointer_id) {
  // Another pointer's id leaves the capture alone, and an empty capture equals no id.
  if (at(node).captured_pointer == pointer_id) at(node).captured_pointer.reset();
}

void MemoryDom::focus(NodeId node, ui::FocusText text) {
  // Called for its check alone: an unknown id throws before the focus changes.
  at(node);
  focused_ = node;
  text_selected_ = text == ui::FocusText::Select;
}

void MemoryDom::blur(NodeId node) {
  // Blurring a node without the focus changes nothing.
  if (focused_ == node) focused_ = 0;
}

// Visits a node before its children, which gives document order. The starting node itself is not
// tested, and text nodes are walked past.
void MemoryDom::collect(NodeId node, const std::function<bool(NodeId)>& match, std::vector<NodeId>& out) const {
  for (NodeId child : at(node).children) {
    if (!at(child).tag.empty() && match(child)) out.push_back(child);
    collect(child, match, out);
  }
}

std::vector<NodeId> MemoryDom::all(const std::function<bool(NodeId)>& match, NodeId from) const {
  std::vector<NodeId> out;
  collect(from ? from : body_, match, out);
  return out;
}

std::vector<NodeId> MemoryDom::by_class(std::string_view cls, NodeId from) const {
  return all([&](NodeId n) { return has_class(n, cls); }, from);
}

std::vector<NodeId> MemoryDom::by_tag(std::string_view tag, NodeId from) const {
  return all([&](NodeId n) { return at(n).tag == tag; }, from);
}

NodeId MemoryDom::first_by_class(std::string_view cls, NodeId from) const {
  auto found = by_class(cls, from);
  return found.empty() ? 0 : found.front();
}

NodeId MemoryDom::first_by_tag(std::string_view tag, NodeId from) const {
  auto found = by_tag(tag, from);
  return found.empty() ? 0 : found.front();
}

NodeId MemoryDom::by_text(std::string_view text, NodeId from) const {
  auto found = all([&](NodeId n) { return text_content(n) == text; }, from);
  // An ancestor comes before its descendants, so the last match is the innermost: for
  // "<p><b>hi</b></p>" both p and b match and b is returned. Among separate matches the last in
  // the document wins.
  return found.empty() ? 0 : found.back();
}

std::string MemoryDom::tag(NodeId node) const { return at(node).tag; }

std::string MemoryDom::text_content(NodeId node) const {
  const Node& n = at(node);
  // The text field counts only for text nodes; an element's content comes from its children.
  if (n.tag.empty()) return n.text;
  std::string out;
  for (NodeId child : n.children) out += text_content(child);
  return out;
}

std::optional<std::string> MemoryDom::attribute(NodeId node, std::string_view name) const {
  for (const auto& [key, value] : at(node).attributes) {
    if (key == name) return value;
  }
  return std::nullopt;
}

std::optional<ui::PropValue> MemoryDom::property(NodeId node, std::string_view name) const {
  const auto& properties = at(node).properties;
  auto it = properties.find(name);
  if (it == properties.end()) return std::nullopt;
  return it->second;
}

std::string MemoryDom::style(NodeId node, std::string_view name) const {
  const auto& styles = at(node).styles;
  auto it = styles.find(name);
  return it == styles.end() ? std::string() : it->second;
}

std::vector<std::pair<std::string, std::string>> MemoryDom::styles(NodeId node) const {
  const auto& styles = at(node).styles;
  // The map is ordered, so the result is sorted by name and not by the order of setting.
  return {styles.begin(), styles.end()};
}

std::vector<std::pair<std::string, ui::PropValue>> MemoryDom::properties(NodeId node) const {
  const auto& properties = at(node).properties;
  return {properties.begin(), properties.end()};
}

bool MemoryDom::has_class(NodeId node, std::string_view cls) const {
  auto classes = attribute(node, "class");
  if (!classes) return false;
  std::string_view rest = *classes;
  while (!rest.empty()) {
    auto space = rest.find(' ');
    // Without a further space the count is npos, so the last word is compared whole.
    if (rest.substr(0, space) == cls) return true;
    // Needed to end the loop: npos + 1 wraps to 0 and would remove nothing.
    if (space == std::string_view::npos) break;
    rest.remove_prefix(space + 1);
  }
  return false;
}

NodeId MemoryDom::parent(NodeId node) const { return at(node).parent; }
std::vector<NodeId> MemoryDom::children(NodeId node) const { return at(node).children; }

// The body counts as attached to itself.
bool MemoryDom::attached(NodeId node) const {
  for (NodeId current = node; current; current = at(current).parent) {
    if (current == body_) return true;
  }
  return false;
}

bool MemoryDom::released(NodeId node) const { return at(node).released; }

void MemoryDom::dispatch(NodeId target, ui::Event event) {
  event.target = target;
  // The parent is read after the handler has run, so a handler that moves or removes the current
  // node changes where the event goes next. Stopping propagation takes effect before the next
  // ancestor.
  for (NodeId current = target; current && !event.propagation_stopped; current = at(current).parent) {
    auto& handlers = at(current).handlers;
    auto it = handlers.find(event.type);
    if (it == handlers.end()) continue;
    // Set for each handler in turn, while target stays the node where the event began.
    event.current_target = current;
    ui::Handler handler = it->second;  // the handler may replace itself
    handler(event);
  }
}

std::optional<int> MemoryDom::captured_pointer(NodeId node) const { return at(node).captured_pointer; }

}  // namespace velkor::platform
