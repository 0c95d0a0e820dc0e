#pragma once
// The ← and → keys, offered to whatever on the stage steps through items: the
// view that claimed them last answers. A claim ends when its holder drops it,
// so a view claims only while it shows something to step through.

#include <functional>
#include <memory>
#include <vector>

namespace velkor {

enum class StepDirection { Previous, Next };

class ArrowKeys {
 public:
  using Step = std::function<void(StepDirection)>;

  // Move-only; gives the keys back when destroyed.
  class Claim {
   public:
    Claim() = default;
    Claim(Claim&& other) noexcept = default;
    Claim& operator=(Claim&& other) noexcept;
    ~Claim() { release(); }

   private:
    void release();

    friend class ArrowKeys;
    Claim(std::weak_ptr<std::vector<std::pair<int, Step>>> claims, int id) : claims_(std::move(claims)), id_(id) {}
    std::weak_ptr<std::vector<std::pair<int, Step>>> claims_;
    int id_ = 0;
  };

  [[nodiscard]] Claim claim(Step step);
  // False when nothing shown steps.
  bool press(StepDirection direction) const;

 private:
  std::shared_ptr<std::vector<std::pair<int, Step>>> claims_ = std::make_shared<std::vector<std::pair<int, Step>>>();
  int next_id_ = 1;
};

}  // namespace velkor
