#pragma once
// Failures are values: a Result holds either the value or an Error describing why there is none.

#include <string>
#include <utility>
#include <variant>

namespace velkor {

struct Error {
  std::string message;
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Error error) : state_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<T>(state_); }
  const T& value() const& { return std::get<T>(state_); }
  T&& value() && { return std::get<T>(std::move(state_)); }
  const Error& error() const { return std::get<Error>(state_); }

 private:
  std::variant<T, Error> state_;
};

// A Result without a value: success or an Error.
using Status = Result<std::monostate>;

inline Status success() { return std::monostate{}; }

}  // namespace velkor
