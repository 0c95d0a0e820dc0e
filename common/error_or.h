#pragma once
// Failures are values: an ErrorOr holds either the value or the error that took its place. TRY unwraps one inside
// a function that returns an ErrorOr of the same error type, handing the error on at once.

#include <string>
#include <utility>
#include <variant>

namespace velkor {

struct Error {
  std::string message;
};

template <typename T, typename E = Error>
class [[nodiscard]] ErrorOr {
 public:
  using Value = T;
  using ErrorType = E;

  ErrorOr(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  ErrorOr(E error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  const E& error() const& { return std::get<1>(state_); }
  E&& error() && { return std::get<1>(std::move(state_)); }

 private:
  std::variant<T, E> state_;
};

// An ErrorOr without a value: success or an error.
template <typename E = Error>
using StatusOf = ErrorOr<std::monostate, E>;
using Status = StatusOf<>;

inline Status success() { return std::monostate{}; }

}  // namespace velkor

// The value of an ErrorOr, or a return of its error from the enclosing function. A GNU statement expression:
// g++, clang, MinGW and emscripten all take it.
#define TRY(expression)                                                  \
  __extension__({                                                        \
    auto velkor_try_result = (expression);                               \
    if (!velkor_try_result) return std::move(velkor_try_result).error(); \
    std::move(velkor_try_result).value();                                \
  })
