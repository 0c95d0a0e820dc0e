#pragma once
// The one interface through which views reach a document: the browser's DOM
// in the product, an in-memory tree in native tests.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace velkor::ui {

using NodeId = std::uint32_t;  // 0 names no node
using PropValue = std::variant<std::string, bool, double>;

enum class Namespace { Html, Svg };
enum class ScrollBehavior { Instant, Smooth };
// Whether focusing a text field also selects its text.
enum class FocusText { Keep, Select };

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
};

struct ScrollState {
  double left = 0, top = 0;
  double client_width = 0, client_height = 0;
  double scroll_width = 0, scroll_height = 0;
};

// What a handler learns about one event; filled by the backend at dispatch.
struct Event {
  std::string type;
  NodeId target = 0;
  NodeId current_target = 0;
  double client_x = 0, client_y = 0;
  int pointer_id = 0;
  int button = 0;
  double delta_x = 0, delta_y = 0;
  std::string value;     // the target's value, for input and change
  bool checked = false;  // the target's checked state, for change
  std::string key;       // for keyboard events
  bool default_prevented = false;
  bool propagation_stopped = false;

  void prevent_default() { default_prevented = true; }
  void stop_propagation() { propagation_stopped = true; }
};

using Handler = std::function<void(Event&)>;

// A node found in the document rather than made by the runtime (markup drawn ahead of time).
struct ExistingNode {
  std::string tag;   // as the runtime names it; "#text" for a text node, another "#" name for any other node
  std::string text;  // of a text node
  std::vector<std::pair<std::string, std::string>> attributes;
};

class Dom {
 public:
  virtual ~Dom() = default;

  virtual NodeId create_element(std::string_view tag, Namespace ns) = 0;
  virtual NodeId create_text(std::string_view text) = 0;
  virtual void set_text(NodeId node, std::string_view text) = 0;
  virtual void set_attribute(NodeId node, std::string_view name, std::string_view value) = 0;
  virtual void remove_attribute(NodeId node, std::string_view name) = 0;
  virtual void set_property(NodeId node, std::string_view name, const PropValue& value) = 0;
  // An empty value removes the declaration.
  virtual void set_style(NodeId node, std::string_view name, std::string_view value) = 0;
  // A null handler removes the listener.
  virtual void set_handler(NodeId node, std::string_view type, Handler handler) = 0;
  // `before` 0 appends.
  virtual void insert_before(NodeId parent, NodeId child, NodeId before) = 0;
  virtual void remove(NodeId node) = 0;
  virtual NodeId first_child(NodeId node) const = 0;
  virtual NodeId next_sibling(NodeId node) const = 0;
  // The node will never be touched again; backends may drop what they hold for it.
  virtual void release(NodeId node) = 0;

  // For a root that adopts existing markup: the child nodes of `parent` as they are, given ids on the way,
  // and what one of them holds.
  virtual std::vector<NodeId> adopt_children(NodeId parent) = 0;
  virtual ExistingNode existing(NodeId node) const = 0;

  // Imperative reads and actions for views that hold refs.
  virtual Rect rect(NodeId node) const = 0;
  virtual ScrollState scroll(NodeId node) const = 0;
  virtual void scroll_by(NodeId node, double dx, double dy, ScrollBehavior behavior) = 0;
  virtual void set_pointer_capture(NodeId node, int pointer_id) = 0;
  virtual void release_pointer_capture(NodeId node, int pointer_id) = 0;
  virtual void focus(NodeId node, FocusText text) = 0;
  virtual void blur(NodeId node) = 0;
};

}  // namespace velkor::ui
