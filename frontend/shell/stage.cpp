/*
 * Draws one of three views, chosen in render: the restart notice, the empty view, or a controller
 * for the active input with the offset list after it. should_update compares the props first, so a
 * shell redraw that changes none of the compared ones leaves the stage alone. The node refs
 * attached here are what the shell measures for its pictures.
 */
#include "shell/stage.h"

#include "shell/offset_list.h"
#include "shell/restart_notice.h"
#include "viewer/viewer_controller.h"

namespace velkor::shell {

namespace {

using ui::Element;
using ui::h;

Element empty_view() {
  return h("div")
      .cls("viewer-empty")
      .child(h("div")
                 .cls("viewer-empty-hero")
                 .child(h("img").cls("viewer-empty-logo").attr("src", "/brand/minihero.webp").attr("alt", "Velkor"))
                 .child(h("h1").text("UTXO Viewer"))
                 .child(h("p").text("Interpret live Bitcoin UTXO structure."))
                 .child(h("div")
                            .cls("viewer-empty-hint")
                            .text("Enter an inscription ID, inscription number, UTXO or satpoint above.")));
}

}  // namespace

// onInfoChange is left out of the comparison because it stays the same between drawings. A field
// added to StageProps belongs here too, or a change in it alone will not redraw.
bool Stage::should_update(const StageProps& old) const {
  const StageProps& now = props();
  return old.size != now.size || old.active_input != now.active_input || old.reload_count != now.reload_count ||
         old.runtime_enabled != now.runtime_enabled || old.restart_notice != now.restart_notice ||
         old.contents != now.contents || old.nodes != now.nodes;
}

Element Stage::render() {
  const StageProps& shown = props();
  // nodes must be set, as it is dereferenced whichever view is drawn.
  Element stage = h("div").cls("viewer-stage").ref(&shown.nodes->stage);
  if (shown.active_input.empty() && shown.restart_notice) {
    return std::move(stage).child(restart_notice(*shown.restart_notice));
  }
  if (shown.active_input.empty()) return std::move(stage).child(empty_view());
  viewer::ViewerControllerProps controller;
  controller.size = shown.size;
  controller.initialId = shown.active_input;
  controller.embedded = true;
  controller.runtimeEnabled = shown.runtime_enabled;
  controller.onInfoChange = shown.onInfoChange;
  // A new key for every submission and reload: the old controller goes with
  // everything it shows, and none of its late results can arrive.
  std::string key = std::to_string(shown.reload_count) + ":" + shown.active_input;
  // Reload count 3 and input "abc" give the key "3:abc"; new contents alone leave the key as it
  // is.
  Element frame = h("div")
                      .cls("desktop-viewer-frame")
                      .ref(&shown.nodes->frame)
                      .child(ui::view<viewer::ViewerController>(std::move(controller), key));
  // Appended after the controller, which must stay the frame's first child: pictures are measured
  // from that child.
  if (!shown.contents.empty()) frame.child(ui::view<OffsetList>({shown.contents}, "offsets"));
  return std::move(stage).child(std::move(frame));
}

}  // namespace velkor::shell
