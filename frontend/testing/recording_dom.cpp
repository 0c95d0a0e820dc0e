/*
 * Passes document operations on to MemoryDom and keeps counts and logs beside it for tests to
 * compare. Changes to a node add to its write count, handler settings have a separate count, and
 * insertions and removals are also logged as text in order. Rectangles and scroll states come from
 * what the test laid down, not from any layout.
 */
#include "testing/recording_dom.h"

#include <algorithm>
#include <utility>

namespace velkor::testkit {

NodeId RecordingDom::made(NodeId node) {
  writes_[node] = 0;  // a released id handed out again starts over
  handler_sets_[node] = 0;
  return node;
}

NodeId RecordingDom::create_element(std::string_view tag, ui::Namespace ns) {
  return made(MemoryDom::create_element(tag, ns));
}

NodeId RecordingDom::create_text(std::string_view text) { return made(MemoryDom::create_text(text)); }

void RecordingDom::set_text(NodeId node, std::string_view text) {
  MemoryDom::set_text(node, text);
  ++writes_[node];
}

void RecordingDom::set_attribute(NodeId node, std::string_view name, std::string_view value) {
  MemoryDom::set_attribute(node, name, value);
  ++writes_[node];
}

void RecordingDom::remove_attribute(NodeId node, std::string_view name) {
  MemoryDom::remove_attribute(node, name);
  ++writes_[node];
}

void RecordingDom::set_property(NodeId node, std::string_view name, const ui::PropValue& value) {
  // Compared before the base call, which overwrites the old value: writing "a" over "a" adds
  // nothing, "b" over "a" adds one. Text, attributes and styles count even when the value stays
  // the same.
  const bool changes = property(node, name) != value;
  MemoryDom::set_property(node, name, value);
  if (changes) ++writes_[node];
}

void RecordingDom::set_style(NodeId node, std::string_view name, std::string_view value) {
  MemoryDom::set_style(node, name, value);
  ++writes_[node];
}

void RecordingDom::set_handler(NodeId node, std::string_view type, ui::Handler handler) {
  MemoryDom::set_handler(node, type, std::move(handler));
  ++handler_sets_[node];
}

void RecordingDom::insert_before(NodeId parent, NodeId child, NodeId before) {
  MemoryDom::insert_before(parent, child, before);
  // The write is charged to the child, not the parent, and a new node's first insertion counts as
  // well.
  ++writes_[child];
  operations_.push_back("insert " + std::to_string(child) + " into " + std::to_string(parent) + " before " +
                        std::to_string(before));
}

void RecordingDom::remove(NodeId node) {
  MemoryDom::remove(node);
  operations_.push_back("remove " + std::to_string(node));
}

NodeId RecordingDom::first_child(NodeId node) const {
  ++child_reads_;
  return MemoryDom::first_child(node);
}

NodeId RecordingDom::next_sibling(NodeId node) const {
  ++child_reads_;
  return MemoryDom::next_sibling(node);
}

int RecordingDom::writes(NodeId node) const {
  // Looked up with find, since operator[] would add an entry and cannot be used in a const method.
  auto it = writes_.find(node);
  return it == writes_.end() ? 0 : it->second;
}

int RecordingDom::handler_sets(NodeId node) const {
  auto it = handler_sets_.find(node);
  return it == handler_sets_.end() ? 0 : it->second;
}

ui::Rect RecordingDom::rect(NodeId node) const {
  auto it = rects_.find(node);
  return it == rects_.end() ? ui::Rect{} : it->second;
}

ui::ScrollState RecordingDom::scroll(NodeId node) const {
  auto it = scrolls_.find(node);
  return it == scrolls_.end() ? ui::ScrollState{} : it->second;
}

void RecordingDom::scroll_by(NodeId node, double dx, double dy, ui::ScrollBehavior behavior) {
  // Logs the distance as requested, even where the clamping below shortens the movement.
  scroll_calls_.push_back({node, dx, dy, behavior});
  ui::ScrollState& state = scrolls_[node];
  // With a scroll width of 500 and a client width of 200, moving 100 from 250 stops at 300. The
  // inner max keeps the upper bound at 0 when the content is smaller than the view, as std::clamp
  // requires bounds in order.
  state.left = std::clamp(state.left + dx, 0.0, std::max(0.0, state.scroll_width - state.client_width));
  state.top = std::clamp(state.top + dy, 0.0, std::max(0.0, state.scroll_height - state.client_height));
}

}  // namespace velkor::testkit
