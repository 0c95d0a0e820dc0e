/*
 * Joins the settings, search, toolbar and stage into one view. created wires the callbacks and
 * window events; a submitted or chosen input goes to show, which changes the members and calls
 * invalidate, and render passes those members down to the child views. show and reload share one
 * counter, which makes the stage build a new controller even for the same input. The host is told
 * of the active input and the info panel whenever show or toggle_info changes them.
 */
#include "shell/viewer_shell.h"

#include "services/services.h"
#include "shell/info_slot.h"
#include "shell/key_help.h"
#include "shell/search_field.h"
#include "shell/settings_dialog.h"
#include "shell/stage_size.h"
#include "shell/window_controls.h"

#include <utility>

namespace velkor::shell {

using ui::Element;
using ui::h;

void ViewerShell::created() {
  auto& services = context<Services>();
  // The close report does not call changed, so close goes through then_redraw here. saved reloads
  // because the active input was loaded under the earlier settings.
  settings_.restore(services, {.alive = guard(),
                               .changed = [this] { invalidate(); },
                               .saved = [this] { reload(); },
                               .close = then_redraw([this] { settings_open_ = false; })});
  search_.restore(services.storage);
  toolbar_actions_ = {
      .reload = guarded([this] { reload(); }),
      .save_picture = guarded([this] { save_picture(); }),
      .toggle_info = guarded([this] { toggle_info(); }),
      .open_settings = then_redraw([this] { settings_open_ = true; }),
      .minimize = [&services] { minimize_window(services); },
      .toggle_maximize = guarded([this, &services] {
        toggle_maximize_window(services, then_redraw([this](bool maximized) { maximized_ = maximized; }));
      }),
  };
  // Sets the first size directly, as no resize event need have come yet.
  recompute_stage_size();
  services.window.on_resize(guarded([this] { recompute_stage_size(); }));
  services.window.on_key(guarded([this](const platform::KeyPress& press) { return handle_key(press); }));
  services.window.on_navigation_button(guarded([this](platform::NavigationButton button) {
    // Only the chosen direction is stepped, and the field already holds the result when
    // step_history receives it.
    step_history(button == platform::NavigationButton::Back ? search_.back() : search_.forward());
  }));
  // Needs the services pointer and saved origin that restore set above.
  settings_.load_token();
  report_view_state();
  take_launch_requests();
}

void ViewerShell::report_view_state() {
  std::optional<std::string> input;
  if (!active_input_.empty()) input = active_input_;
  context<Services>().host.report_view_state(input, info_shown_);
}

void ViewerShell::save_picture() { take_picture(PictureTarget::File); }

void ViewerShell::copy_picture() { take_picture(PictureTarget::Clipboard); }

void ViewerShell::take_picture(PictureTarget target) {
  if (!active_input_.empty()) take_stage_picture(dom(), stage_nodes_, context<Services>(), target, active_input_);
}

void ViewerShell::recompute_stage_size() {
  double size = stage_size(context<Services>().window.viewport(), info_shown_);
  // A resize that leaves the square as it was, such as one that stays at the 280 floor, costs no
  // redraw.
  if (size == stage_size_) return;
  stage_size_ = size;
  invalidate();
}

void ViewerShell::submit() {
  // A field holding " 42 " shows "42", while the field itself keeps its spaces; a blank field does
  // nothing.
  if (auto input = search_.submission()) show(*input, Visit::New);
}

void ViewerShell::show(const std::string& input, Visit visit) {
  // The record and focused number belong to the previous input, so they must not remain beside the
  // new one.
  info_record_ = {};
  focused_number_.reset();
  restart_notice_.reset();
  active_input_ = input;
  ++reload_count_;
  // Reads active_input_, so it must follow the assignment.
  report_view_state();
  // A step back or forward is not recorded, or it would be added to the very history it moves
  // through.
  if (visit == Visit::New) search_.viewed(input);
  invalidate();
}

void ViewerShell::reload() {
  // Saving the settings also leads here, even when nothing is being viewed.
  if (active_input_.empty()) return;
  ++reload_count_;
  invalidate();
}

void ViewerShell::toggle_info() {
  info_shown_ = !info_shown_;
  report_view_state();
  recompute_stage_size();
  // Needed even when the size stays the same: at 1400 by 800 it is 650 with or without the panel,
  // so recompute_stage_size asks for no redraw, yet the panel must appear or go.
  invalidate();
}

Element ViewerShell::render() {
  // The stage compares the nodes pointer, so it is given the address of a member, the same on each
  // render.
  Element workspace = h("section")
                          .cls("viewer-workspace")
                          .child(ui::view<Stage>({
                              .size = stage_size_,
                              .active_input = active_input_,
                              .reload_count = reload_count_,
                              .runtime_enabled = settings_.state().runtime_enabled,
                              .restart_notice = restart_notice_,
                              .contents = info_record_.contents,
                              .onInfoChange = take_info_record_,
                              .nodes = &stage_nodes_,
                          }));
  if (info_shown_) {
    workspace.child(ui::view<InfoSlot>({info_record_.id, info_record_.specId, take_focused_number_}));
  }
  Element shell =
      h("main")
          .cls("viewer-shell")
          .cls_if(info_shown_, "has-info")
          .child(toolbar(render_search(), {!active_input_.empty(), info_shown_, maximized_}, toolbar_actions_))
          .child(std::move(workspace));
  if (settings_open_) {
    shell.child(
        ui::view<SettingsDialog>({settings_.state(), active_input_, search_.text(), settings_.reports()}, "settings"));
  }
  if (asked_launch_) {
    // apiBaseUrl is dereferenced unchecked, so asked_launch_ may hold only a launch that carries
    // one.
    shell.child(api_switch_prompt(*asked_launch_->apiBaseUrl,
                                  guarded([this](ApiSwitch answer) { answer_api_switch(answer); })));
  }
  if (help_open_) {
    shell.child(key_help(context<Services>().host.reachable(), then_redraw([this] { help_open_ = false; })));
  }
  return shell;
}

Element ViewerShell::render_search() {
  return ui::view<SearchField>({
      .value = search_.text(),
      .recent = search_.recent(),
      .focus_requests = search_.focus_requests(),
      .typed = then_redraw([this](std::string text) { search_.set_text(std::move(text)); }),
      .submitted = guarded([this] { submit(); }),
      .chosen = guarded([this](std::string input) {
        // show leaves the field alone, so the chosen input is put there first.
        search_.set_text(input);
        show(input, Visit::New);
      }),
      .clear_recent = then_redraw([this] { search_.forget_recent(); }),
  });
}

}  // namespace velkor::shell
