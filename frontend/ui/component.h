#pragma once
// Components: views with props and local state. State lives in members; a
// change calls invalidate(), and the root redraws dirty views in one pass.

#include <memory>
#include <type_traits>
#include <utility>

#include "ui/element.h"
#include "ui/load_ticket.h"

namespace velkor::ui {

class Root;
struct Instance;

// A weak handle on a view: async work checks it before touching the view, so
// a result that arrives after the view is gone changes nothing.
class Guard {
 public:
  Guard() = default;
  explicit Guard(std::weak_ptr<const bool> alive) : alive_(std::move(alive)) {}
  explicit operator bool() const { return !alive_.expired(); }

 private:
  std::weak_ptr<const bool> alive_;
};

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual Element render() = 0;
  // Once the view can reach its context, before its first render: initial
  // state that depends on the app's services.
  virtual void created() {}
  // After the view's DOM is in the document for the first time.
  virtual void mounted() {}
  // After a redraw of the view (by new props or its own state) is in the document.
  virtual void updated() {}
  // Before the view and its DOM go away.
  virtual void unmounting() {}

 protected:
  // Marks the view for redraw in the next pass.
  void invalidate();
  Guard guard() const { return Guard(alive_); }
  // `callback` for work that can outlive the view (timers, the clipboard, host answers, buttons): once the view
  // is gone it does nothing and answers its result type's default.
  template <class Callback>
  auto guarded(Callback callback) const {
    return [alive = guard(), callback = std::move(callback)](auto&&... arguments) mutable {
      using Result = std::invoke_result_t<Callback&, decltype(arguments)...>;
      if (!alive) return Result();
      return callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }
  // The callback of a load that starts now: it applies its result only while
  // this is still the latest load of `loads` and the view lives, then redraws.
  template <class Apply>
  auto on_latest(LoadSequence& loads, Apply apply) {
    return on_current(loads.begin(), std::move(apply));
  }
  // The same for a load that holds `ticket` itself, so that it can stop once it is stale.
  template <class Apply>
  auto on_current(LoadTicket ticket, Apply apply) {
    return [this, ticket = std::move(ticket), apply = std::move(apply)](auto&&... result) mutable {
      if (!ticket.current()) return;
      apply(std::forward<decltype(result)>(result)...);
      invalidate();
    };
  }
  Dom& dom() const;

  // The object a root was given for its views (the app's services).
  template <class T>
  T& context() const {
    return *static_cast<T*>(context_pointer(context_key<T>()));
  }

 public:
  template <class T>
  static const void* context_key() {
    static const char key = 0;
    return &key;
  }

 private:
  friend class Reconciler;
  void* context_pointer(const void* key) const;

  Root* root_ = nullptr;
  Instance* instance_ = nullptr;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

// A component with typed props. props_changed() runs before the redraw that a
// parent's new props cause, so views can restart loads whose key changed.
template <class P>
class View : public Component {
 public:
  using Props = P;

  const P& props() const { return props_; }

  void init_props(const P& props) { props_ = props; }
  // Whether the view has to be redrawn for the new props.
  bool receive_props(const P& props) {
    P old = std::exchange(props_, props);
    props_changed(old);
    return should_update(old);
  }

 protected:
  virtual void props_changed(const P& /*old*/) {}
  // A parent's redraw redraws its children; a view whose drawing follows from
  // props it can compare says no when they are unchanged (its own state changes still redraw it).
  virtual bool should_update(const P& /*old*/) const { return true; }

 private:
  P props_{};
};

template <class C>
class TypedThunk final : public ComponentThunk {
 public:
  explicit TypedThunk(typename C::Props props) : props_(std::move(props)) {}
  const void* type() const override {
    static const char id = 0;
    return &id;
  }
  std::unique_ptr<Component> create() const override {
    auto component = std::make_unique<C>();
    component->init_props(props_);
    return component;
  }
  bool update(Component& component) const override { return static_cast<C&>(component).receive_props(props_); }

 private:
  typename C::Props props_;
};

// A component element of type C.
template <class C>
Element view(typename C::Props props, std::string key = {}) {
  return Element::component(std::make_shared<TypedThunk<C>>(std::move(props))).key(std::move(key));
}

}  // namespace velkor::ui
