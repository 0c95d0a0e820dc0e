#pragma once
// The album's page window and page turn, read from the content spec's `runtime` only
// (never from `render.runtime`).

#include "core/js_value.h"

namespace velkor::model {

struct AlbumParameters {
  double before = 1;          // pages drawn before the current one
  double after = 1;           // pages drawn after it
  double turnAngle = -108;    // degrees by which the open cover and turned pages swing
  double perspective = 1900;  // canvas units

  bool operator==(const AlbumParameters&) const = default;
};

AlbumParameters read_album_parameters(const js::Json& spec);

}  // namespace velkor::model
