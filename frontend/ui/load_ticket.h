#pragma once
// Marks which of a view's loads may still land: only the latest one, and only
// while the view lives. A result whose key changed or whose view went away is
// dropped, even when the key has meanwhile come back to its old value.

#include <memory>

namespace velkor::ui {

class LoadTicket {
 public:
  bool current() const {
    auto serial = serial_.lock();
    return serial && *serial == value_;
  }

 private:
  friend class LoadSequence;
  LoadTicket(std::weak_ptr<const unsigned> serial, unsigned value) : serial_(std::move(serial)), value_(value) {}

  std::weak_ptr<const unsigned> serial_;
  unsigned value_;
};

// Held by the view as a member, so its tickets expire with it.
class LoadSequence {
 public:
  LoadTicket begin() { return LoadTicket(serial_, ++*serial_); }

 private:
  std::shared_ptr<unsigned> serial_ = std::make_shared<unsigned>(0);
};

}  // namespace velkor::ui
