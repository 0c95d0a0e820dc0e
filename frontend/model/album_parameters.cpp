/*
 * Seeds the result with the struct's own defaults and passes each one to number_parameter beside
 * its dotted name, so the default values are written in the header alone.
 */
#include "model/album_parameters.h"

#include "model/runtime_parameter.h"

namespace velkor::model {

AlbumParameters read_album_parameters(const js::Json& spec) {
  AlbumParameters p;
  const js::Json* runtime = js::member(spec, "runtime");
  p.before = number_parameter(runtime, "pages.window.before", p.before);
  p.after = number_parameter(runtime, "pages.window.after", p.after);
  p.turnAngle = number_parameter(runtime, "pages.turnAngle", p.turnAngle);
  p.perspective = number_parameter(runtime, "pages.perspective", p.perspective);
  return p;
}

}  // namespace velkor::model
