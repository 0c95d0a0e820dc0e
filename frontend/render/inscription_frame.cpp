/*
 * Draws one inscription's iframe, under the Full sandbox policy, in a square box of the size given
 * in the props.
 */
#include "render/inscription_frame.h"

#include "render/inscription_iframe.h"
#include "render/square_box.h"
#include "services/services.h"

namespace velkor::render {

ui::Element InscriptionFrame::render() {
  const auto& api = context<Services>().api;
  return square_box(props().size, "velkor-inscription-frame")
      .child(inscription_iframe(api, props().id, SandboxPolicy::Full));
}

}  // namespace velkor::render
