#pragma once
// A root draws one element tree into a container node and redraws dirty views
// in batched passes: the browser asks for a pass once per microtask; tests call
// flush() themselves.

#include <functional>
#include <memory>
#include <vector>

#include "ui/component.h"
#include "ui/reconciler.h"

namespace velkor::ui {

class Root {
 public:
  Root(Dom& dom, NodeId container, std::function<void()> request_pass = {});
  ~Root();
  Root(const Root&) = delete;
  Root& operator=(const Root&) = delete;

  void render(Element element);
  // The first drawing, over markup drawn ahead of time into the container: it
  // keeps the nodes that match and replaces the rest (see Adoption).
  void adopt(Element element);
  // Runs one redraw pass now: every dirty view, parents first, then the mount callbacks.
  void flush();
  bool has_pending_work() const { return !dirty_.empty(); }

  template <class T>
  void set_context(T* object) {
    context_key_ = Component::context_key<T>();
    context_ = object;
  }
  void* context(const void* key) const { return key == context_key_ ? context_ : nullptr; }

  Dom& dom() { return dom_; }
  void mark_dirty(Instance& instance);
  void forget(Instance& instance);

 private:
  void draw(Element element);
  void run_pending();

  Dom& dom_;
  NodeId container_;
  std::function<void()> request_pass_;
  Reconciler reconciler_;
  std::unique_ptr<Instance> top_;
  std::vector<Instance*> dirty_;
  bool pass_requested_ = false;
  bool in_pass_ = false;
  const void* context_key_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace velkor::ui
