#pragma once
// Markup drawn ahead of time into a root's container (the page's first view,
// built into the document) handed to the root's first drawing. Each node that
// drawing makes takes instead the next existing node in document order when
// that one has the same tag (or is text), so the page keeps its nodes, and
// with them focus and loaded pictures; what no node takes is removed at the
// end. All of it runs before the browser paints again.

#include <optional>
#include <string_view>
#include <vector>

#include "ui/element.h"

namespace velkor::ui {

class Adoption {
 public:
  Adoption(Dom& dom, NodeId container);
  Adoption(const Adoption&) = delete;
  Adoption& operator=(const Adoption&) = delete;

  // An existing node and what it holds, as an element without children: the
  // drawing patches it from there.
  struct Taken {
    NodeId node = 0;
    Element held;
  };
  std::optional<Taken> take_element(std::string_view tag);
  std::optional<Taken> take_text();

  // Removes every existing node that was not taken.
  void finish();

 private:
  struct Found {
    NodeId node = 0;
    std::size_t parent = 0;  // index + 1 of the parent in the list; 0 for the container
    ExistingNode content;
    bool taken = false;
  };
  void collect(NodeId parent, std::size_t parent_index);
  Found* next(std::string_view tag);

  Dom& dom_;
  std::vector<Found> found_;  // in document order
  std::size_t next_ = 0;
};

}  // namespace velkor::ui
