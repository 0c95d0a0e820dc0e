#pragma once
// The in-memory document as view tests see it: it records what the runtime did to it (structural changes,
// writes per node, child-list reads, scroll requests) and holds the geometry a test lays down for views that
// measure.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/memory_dom.h"

namespace velkor::testkit {

using ui::NodeId;

class RecordingDom final : public platform::MemoryDom {
 public:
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
  ui::Rect rect(NodeId node) const override;
  ui::ScrollState scroll(NodeId node) const override;
  void scroll_by(NodeId node, double dx, double dy, ui::ScrollBehavior behavior) override;

  // The structural changes made so far ("insert 5 into 2 before 0", "remove 5"), for reconciler tests.
  const std::vector<std::string>& operations() const { return operations_; }
  void clear_operations() { operations_.clear(); }

  // How often a node's text, attributes, properties or styles were changed, or the node moved, since it was
  // made; writing a value it already holds counts for a property only as the browser backend skips it.
  int writes(NodeId node) const;
  // How often a node's event handlers were set: every redraw of the view that draws the node sets them again,
  // whether or not anything else changes.
  int handler_sets(NodeId node) const;
  // How many child lists were read back from the document (first child and next sibling reads).
  std::size_t child_reads() const { return child_reads_; }

  // Geometry and scrolling laid down for views that measure; scroll_by moves within the laid-down extent.
  void set_rect(NodeId node, ui::Rect rect) { rects_[node] = rect; }
  void set_scroll(NodeId node, ui::ScrollState state) { scrolls_[node] = state; }
  struct ScrollCall {
    NodeId node;
    double dx, dy;
    ui::ScrollBehavior behavior;
  };
  const std::vector<ScrollCall>& scroll_calls() const { return scroll_calls_; }

 private:
  NodeId made(NodeId node);

  std::vector<std::string> operations_;
  std::map<NodeId, int> writes_;
  std::map<NodeId, int> handler_sets_;
  mutable std::size_t child_reads_ = 0;
  std::map<NodeId, ui::Rect> rects_;
  std::map<NodeId, ui::ScrollState> scrolls_;
  std::vector<ScrollCall> scroll_calls_;
};

}  // namespace velkor::testkit
