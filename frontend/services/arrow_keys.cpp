/*
 * Keeps the steps in a list ordered by claim: press runs the last, and a claim removes its own
 * entry by number, wherever it stands.
 */
#include "services/arrow_keys.h"

#include <algorithm>

namespace velkor {

ArrowKeys::Claim& ArrowKeys::Claim::operator=(Claim&& other) noexcept {
  if (this != &other) {
    release();
    // Moving empties the other claim's pointer, so its destructor erases nothing.
    claims_ = std::move(other.claims_);
    id_ = other.id_;
  }
  return *this;
}

void ArrowKeys::Claim::release() {
  if (auto claims = claims_.lock()) std::erase_if(*claims, [this](const auto& claim) { return claim.first == id_; });
  claims_.reset();
}

ArrowKeys::Claim ArrowKeys::claim(Step step) {
  int id = next_id_++;
  claims_->emplace_back(id, std::move(step));
  return Claim(claims_, id);
}

bool ArrowKeys::press(StepDirection direction) const {
  if (claims_->empty()) return false;
  // A copy: the step may redraw and so end claims.
  Step step = claims_->back().second;
  step(direction);
  return true;
}

}  // namespace velkor
