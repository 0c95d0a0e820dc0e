/*
 * Drives a Reconciler over one element tree. Drawing patches the top instance when the type stays
 * and otherwise replaces it; then mount callbacks run and flush() redraws what became dirty
 * meanwhile. The queue holds raw pointers, so a queued instance must leave it through forget()
 * before it is destroyed.
 */
#include "ui/root.h"

#include <algorithm>

namespace velkor::ui {

Root::Root(Dom& dom, NodeId container, std::function<void()> request_pass)
    : dom_(dom), container_(container), request_pass_(std::move(request_pass)), reconciler_(dom, *this) {}

Root::~Root() {
  if (top_) reconciler_.unmount(*top_, Detach::Yes);
}

void Root::render(Element element) {
  draw(std::move(element));
  run_pending();
  flush();
}

void Root::adopt(Element element) {
  Adoption adoption(dom_, container_);
  // The reconciler keeps a pointer to this local, so it is cleared before the function returns.
  reconciler_.set_adoption(&adoption);
  draw(std::move(element));
  reconciler_.set_adoption(nullptr);
  adoption.finish();
  run_pending();
  flush();
}

void Root::draw(Element element) {
  if (top_ && top_->element.same_type(element)) {
    reconciler_.patch(*top_, std::move(element));
  } else {
    if (top_) reconciler_.unmount(*top_, Detach::Yes);
    top_ = reconciler_.mount(std::move(element), nullptr, container_);
  }
  if (NodeId node = top_node(*top_); node && dom_.first_child(container_) != node) {
    dom_.insert_before(container_, node, dom_.first_child(container_));
  }
}

void Root::mark_dirty(Instance& instance) {
  if (instance.dirty) return;
  instance.dirty = true;
  dirty_.push_back(&instance);
  // During a pass no request is needed: the loop in flush() picks up the new entry.
  if (!in_pass_ && !pass_requested_ && request_pass_) {
    pass_requested_ = true;
    request_pass_();
  }
}

void Root::forget(Instance& instance) {
  instance.dirty = false;
  dirty_.erase(std::remove(dirty_.begin(), dirty_.end(), &instance), dirty_.end());
}

void Root::flush() {
  pass_requested_ = false;
  if (in_pass_) return;
  in_pass_ = true;
  while (!dirty_.empty()) {
    // Parents first: a parent's redraw redraws its children too (clearing
    // their flag) or removes them (dropping them from the queue).
    auto next = std::min_element(dirty_.begin(), dirty_.end(),
                                 [](const Instance* a, const Instance* b) { return a->depth < b->depth; });
    Instance* instance = *next;
    dirty_.erase(next);
    // A parent's redraw may already have cleared the flag; the leftover entry is then skipped.
    if (instance->dirty) reconciler_.redraw(*instance);
    // These callbacks may mark instances dirty again, which keeps the loop going.
    if (dirty_.empty()) run_pending();
  }
  in_pass_ = false;
}

void Root::run_pending() {
  for (auto& callback : reconciler_.take_pending()) callback();
}

}  // namespace velkor::ui
