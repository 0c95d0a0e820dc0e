#pragma once
// The toolbar's search: the text field, the View button and, while the field
// has focus, the recent inputs that match what is typed, walked with the
// arrow keys and chosen with Enter or a click, with "Clear history" last.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/component.h"

namespace velkor::shell {

struct SearchFieldProps {
  std::string value;
  std::vector<std::string> recent;  // newest first
  int focus_requests = 0;           // raised to focus the field and select its text
  std::function<void(std::string)> typed;
  std::function<void()> submitted;  // View pressed, or Enter without a chosen entry
  std::function<void(std::string)> chosen;
  std::function<void()> clear_recent;
};

class SearchField : public ui::View<SearchFieldProps> {
 public:
  ui::Element render() override;
  void mounted() override { focus_if_asked(); }
  void updated() override { focus_if_asked(); }

 private:
  // What the menu offers for the text typed so far.
  std::vector<std::string> matches() const;
  void key_down(ui::Event& event);
  void choose(std::size_t entry);
  void close_menu();
  void focus_if_asked();
  ui::Element menu(const std::vector<std::string>& entries);

  bool open_ = false;
  std::optional<std::size_t> highlighted_;  // an index into the matches, or one past them for "Clear history"
  int focused_requests_ = 0;
  ui::Ref input_;
};

}  // namespace velkor::shell
