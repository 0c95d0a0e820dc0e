#pragma once
// Failures as values: an Outcome holds either a value or the reason there is none.

#include <string>
#include <utility>
#include <variant>

namespace velkor::sample_api {

struct Failure {
  std::string message;
};

template <typename T>
class Outcome {
 public:
  Outcome(T value) : state_(std::move(value)) {}
  Outcome(Failure failure) : state_(std::move(failure)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  T& value() { return std::get<T>(state_); }
  const T& value() const { return std::get<T>(state_); }
  const std::string& error() const { return std::get<Failure>(state_).message; }

 private:
  std::variant<T, Failure> state_;
};

}  // namespace velkor::sample_api
