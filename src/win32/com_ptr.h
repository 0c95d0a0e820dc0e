#pragma once
// Holds one reference to a COM object and gives it back when it goes (MinGW has no WRL or ATL).

#include <unknwn.h>

#include <utility>

namespace velkor::win32 {

template <typename T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(const ComPtr& other) : pointer_(other.pointer_) {
    if (pointer_) pointer_->AddRef();
  }
  ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(pointer_, other.pointer_);
    return *this;
  }
  ~ComPtr() { reset(); }

  // Takes over a reference the caller owns, as COM's out parameters give one.
  static ComPtr adopt(T* pointer) {
    ComPtr held;
    held.pointer_ = pointer;
    return held;
  }
  // Takes a reference of its own.
  static ComPtr retain(T* pointer) {
    if (pointer) pointer->AddRef();
    return adopt(pointer);
  }

  T* get() const { return pointer_; }
  T* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }

  // For an out parameter: drops what is held first.
  T** put() {
    reset();
    return &pointer_;
  }
  void reset() {
    if (pointer_) std::exchange(pointer_, nullptr)->Release();
  }

  // The object's interface `iid`; empty when it has none.
  template <typename U>
  ComPtr<U> query(const IID& iid) const {
    ComPtr<U> other;
    if (pointer_) pointer_->QueryInterface(iid, reinterpret_cast<void**>(other.put()));
    return other;
  }

 private:
  T* pointer_ = nullptr;
};

}  // namespace velkor::win32
