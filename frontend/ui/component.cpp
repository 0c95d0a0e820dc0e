/*
 * Passes a view's redraw requests and lookups on to its root.
 */
#include "ui/component.h"

#include "ui/root.h"

namespace velkor::ui {

void Component::invalidate() {
  // alive_ is reset on unmount, so late calls queue nothing.
  if (root_ && instance_ && alive_) root_->mark_dirty(*instance_);
}

Dom& Component::dom() const { return root_->dom(); }

void* Component::context_pointer(const void* key) const { return root_ ? root_->context(key) : nullptr; }

}  // namespace velkor::ui
