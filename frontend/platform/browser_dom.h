#pragma once
// The browser's DOM behind the runtime's Dom interface (WebAssembly only).

#include <emscripten/val.h>

#include <map>
#include <string>
#include <vector>

#include "ui/dom.h"

namespace velkor::platform {

class BrowserDom final : public ui::Dom {
 public:
  BrowserDom();
  static BrowserDom& instance();

  // Takes an existing element (the document's #root) under the runtime's care.
  ui::NodeId adopt(emscripten::val element);
  void dispatch(ui::NodeId node, const std::string& type, emscripten::val event);

  ui::NodeId create_element(std::string_view tag, ui::Namespace ns) override;
  ui::NodeId create_text(std::string_view text) override;
  void set_text(ui::NodeId node, std::string_view text) override;
  void set_attribute(ui::NodeId node, std::string_view name, std::string_view value) override;
  void remove_attribute(ui::NodeId node, std::string_view name) override;
  void set_property(ui::NodeId node, std::string_view name, const ui::PropValue& value) override;
  void set_style(ui::NodeId node, std::string_view name, std::string_view value) override;
  void set_handler(ui::NodeId node, std::string_view type, ui::Handler handler) override;
  void insert_before(ui::NodeId parent, ui::NodeId child, ui::NodeId before) override;
  void remove(ui::NodeId node) override;
  ui::NodeId first_child(ui::NodeId node) const override;
  ui::NodeId next_sibling(ui::NodeId node) const override;
  void release(ui::NodeId node) override;
  std::vector<ui::NodeId> adopt_children(ui::NodeId parent) override;
  ui::ExistingNode existing(ui::NodeId node) const override;
  ui::Rect rect(ui::NodeId node) const override;
  ui::ScrollState scroll(ui::NodeId node) const override;
  void scroll_by(ui::NodeId node, double dx, double dy, ui::ScrollBehavior behavior) override;
  void set_pointer_capture(ui::NodeId node, int pointer_id) override;
  void release_pointer_capture(ui::NodeId node, int pointer_id) override;
  void focus(ui::NodeId node, ui::FocusText text) override;
  void blur(ui::NodeId node) override;

 private:
  ui::NodeId add(emscripten::val node);
  ui::NodeId id_of(const emscripten::val& node) const;
  emscripten::val& at(ui::NodeId node) { return nodes_[node]; }
  const emscripten::val& at(ui::NodeId node) const { return nodes_[node]; }

  std::vector<emscripten::val> nodes_;
  std::vector<ui::NodeId> free_;
  struct Listening {
    ui::Handler handler;
    double attached = 0;  // the event clock when the node started listening for the type
  };

  std::map<std::pair<ui::NodeId, std::string>, Listening> handlers_;
  // Stamps each event when it first reaches a handler, so a handler attached
  // while that event is still being dispatched does not see it.
  double event_clock_ = 0;
  emscripten::val document_;
};

}  // namespace velkor::platform
