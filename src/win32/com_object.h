#pragma once
// Hand-written COM objects: reference counting and QueryInterface for the interfaces a class implements, and
// WebView2's completion and event handlers as functions. MinGW has no WRL and no __uuidof for these
// interfaces, so each class names its interfaces' IIDs, in the order of its bases.

#include <unknwn.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <tuple>
#include <utility>

#include "win32/com_ptr.h"

namespace velkor::win32 {

template <typename... Interfaces>
class ComObject : public Interfaces... {
 public:
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(iid, IID_IUnknown)) {
      *out = static_cast<IUnknown*>(static_cast<First*>(this));
    } else {
      find<0, Interfaces...>(iid, out);
    }
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  // The object starts with one reference, which make_com_object hands to its caller.
  explicit ComObject(std::array<const IID*, sizeof...(Interfaces)> iids) : iids_(iids) {}
  virtual ~ComObject() = default;

 private:
  using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;

  template <std::size_t index, typename Interface, typename... Rest>
  void find(REFIID iid, void** out) {
    if (IsEqualIID(iid, *iids_[index])) {
      *out = static_cast<Interface*>(this);
    } else if constexpr (sizeof...(Rest) > 0) {
      find<index + 1, Rest...>(iid, out);
    }
  }

  std::atomic<ULONG> references_{1};
  std::array<const IID*, sizeof...(Interfaces)> iids_;
};

template <typename T, typename... Arguments>
ComPtr<T> make_com_object(Arguments&&... arguments) {
  return ComPtr<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

// A handler interface has one method, Invoke; the function gets its arguments and answers for it.
template <typename Interface, typename Method = decltype(&Interface::Invoke)>
class Handler;

template <typename Interface, typename... Arguments>
class Handler<Interface, HRESULT (STDMETHODCALLTYPE Interface::*)(Arguments...)> final : public ComObject<Interface> {
 public:
  using Function = std::function<HRESULT(Arguments...)>;

  Handler(const IID& iid, Function function) : ComObject<Interface>({&iid}), function_(std::move(function)) {}

  HRESULT STDMETHODCALLTYPE Invoke(Arguments... arguments) override { return function_(arguments...); }

 private:
  Function function_;
};

template <typename Interface, typename Function>
ComPtr<Interface> make_handler(const IID& iid, Function&& function) {
  return ComPtr<Interface>::adopt(new Handler<Interface>(iid, std::forward<Function>(function)));
}

}  // namespace velkor::win32
