#pragma once
// Which album pages are drawn and how a step moves through them. Pages are the
// runtime children in number order; the window holds the current page with a
// few before and after it.

#include <cstddef>
#include <optional>
#include <vector>

#include "model/album_parameters.h"
#include "render/runtime_child.h"

namespace velkor::render {

struct AlbumState {
  bool open = false;
  std::optional<double> chosen;  // page number; none shows the first

  bool operator==(const AlbumState&) const = default;
};

// The first child's number; 1 without children.
double first_page_number(const std::vector<RuntimeChild>& children);

// The position of the first child with the current page's number; 0 when none has it.
std::size_t current_page_position(const std::vector<RuntimeChild>& children, const AlbumState& state);

// List positions [first, end) of the pages drawn; empty while closed.
struct PageRange {
  std::size_t first = 0;
  std::size_t end = 0;

  bool operator==(const PageRange&) const = default;
};

PageRange page_window(const std::vector<RuntimeChild>& children, const AlbumState& state,
                      const model::AlbumParameters& parameters);

enum class PageRole { Turned, Current, Coming };

// By the position of the first child with the page's number, against the current position.
PageRole page_role(const std::vector<RuntimeChild>& children, const AlbumState& state, double page_number);

// A step of +1 or -1: opens a closed album at its first page, closes it
// stepping back from the first page, and stops at the last.
AlbumState step_album(const std::vector<RuntimeChild>& children, const AlbumState& state, int step);

// The cover opens a closed album at its first page and closes an open one.
AlbumState toggle_album_cover(const std::vector<RuntimeChild>& children, const AlbumState& state);

}  // namespace velkor::render
