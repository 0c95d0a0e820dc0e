#include "shell/viewer_shell.h"

#include "api/base_url_rule.h"
#include "api/token_origin.h"
#include "core/js_value.h"
#include "services/services.h"
#include "shell/content_info_panel.h"
#include "shell/key_help.h"
#include "shell/recent_inputs.h"
#include "shell/search_field.h"
#include "shell/settings_actions.h"
#include "shell/settings_dialog.h"
#include "shell/settings_reports.h"
#include "shell/stage.h"
#include "shell/stage_size.h"
#include "shell/storage_keys.h"
#include "ui/scroll_region.h"

#include <utility>

namespace velkor::shell {

using ui::Element;
using ui::h;

void ViewerShell::created() {
  auto& services = context<Services>();
  settings_.runtime_enabled = services.storage.get(storage_keys::runtime_enabled) == "1";
  restore_settings();
  settings_reports_ = settings_reports(settings_, services,
                                       {.alive = guard(),
                                        .changed = [this] { invalidate(); },
                                        .saved = [this] { reload(); },
                                        .close =
                                            [this] {
                                              settings_open_ = false;
                                              invalidate();
                                            }});
  recent_ = recent_inputs(services.storage);
  recompute_stage_size();
  services.window.on_resize(guarded([this] { recompute_stage_size(); }));
  services.window.on_key(guarded([this](const platform::KeyPress& press) { return handle_key(press); }));
  services.window.on_navigation_button(guarded([this](platform::NavigationButton button) {
    step_history(button == platform::NavigationButton::Back ? history_.back() : history_.forward());
  }));
  migrate_token();
  report_view_state();
  take_launch_requests();
}

void ViewerShell::restore_settings() {
  auto& services = context<Services>();
  bool custom = services.storage.get(storage_keys::provider) == api::provider_custom;
  std::string stored_base = services.storage.get(storage_keys::base_url).value_or("");
  // Written by an older build or by hand: left stored, but never used.
  if (custom && !stored_base.empty() && !api::acceptable_base_url(stored_base, services.address.origin())) {
    services.window.console_warning("Ignoring the stored custom provider: " + std::string(api::base_url_refused));
    custom = false;
  }
  if (custom && !stored_base.empty()) {
    services.api.updateSettings({api::provider_custom, stored_base, std::nullopt});
  } else {
    services.api.updateSettings({api::provider_velkor, services.api.defaults().baseUrl, std::nullopt});
  }
  services.api.mark_saved_provider();
  saved_origin_ = api::web_origin(services.api.getSettings().baseUrl);
  settings_.provider = custom ? api::provider_custom : api::provider_velkor;
  settings_.base_url_field = custom && !stored_base.empty() ? stored_base : services.api.defaults().baseUrl;
}

void ViewerShell::migrate_token() {
  auto& services = context<Services>();
  std::string legacy = services.storage.get(storage_keys::legacy_token).value_or("");
  if (legacy.empty() || !saved_origin_) {
    read_stored_token();
    return;
  }
  services.host.store_token(platform::BoundToken{legacy, *saved_origin_},
                            guarded([this](platform::HostResult<platform::Done> result) {
                              // When the host cannot store it, the key stays for the next start.
                              if (result) context<Services>().storage.remove(storage_keys::legacy_token);
                              read_stored_token();
                            }));
}

// The saved provider's token, for the dialog's field.
void ViewerShell::read_stored_token() {
  if (!saved_origin_) return;
  platform::TokenQuery query{*saved_origin_, true};
  auto shown = guarded([this](platform::HostResult<std::optional<std::string>> result) {
    if (settings_.token_field_typed) return;
    show_stored_token(settings_, result ? result.value().value_or("") : std::string(), *saved_origin_,
                      context<Services>().api.defaults());
    invalidate();
  });
  context<Services>().host.read_token(query, std::move(shown));
}

// What the program was started with, and what later starts ask for: a
// provider for this run (stored nowhere, named by the settings dialog) and an
// input submitted as if typed. The first start's provider is the user's own
// choice; a later start's may come from any program of the session, so the
// user is asked first, and nothing is sent there before the answer.
void ViewerShell::take_launch_requests() {
  context<Services>().host.take_launch_requests(guarded([this](platform::LaunchRequest request) { launch(request); }));
}

void ViewerShell::launch(const platform::LaunchRequest& request) {
  if (request.restart) restore_after_restart(*request.restart);
  bool first = !std::exchange(launch_taken_, true);
  bool switches = request.apiBaseUrl && !in_use(*request.apiBaseUrl);
  if (switches && !first) {
    // One question at a time: an earlier one still open keeps the current API.
    if (asked_launch_) answer_api_switch(ApiSwitch::Keep);
    asked_launch_ = request;
    invalidate();
    return;
  }
  if (switches) use_run_api(*request.apiBaseUrl);
  if (request.input) {
    search_text_ = *request.input;
    submit();
  }
  invalidate();
}

// The input goes back into the search field, focused, and is not viewed: the
// user chooses whether to try it again.
void ViewerShell::restore_after_restart(const platform::Restart& restart) {
  restart_notice_ = restart.notice;
  search_text_ = restart.input.value_or("");
  ++search_focus_requests_;
  if (info_shown_ != restart.infoShown) toggle_info();
}

void ViewerShell::report_view_state() {
  std::optional<std::string> input;
  if (!active_input_.empty()) input = active_input_;
  context<Services>().host.report_view_state(input, info_shown_);
}

bool ViewerShell::in_use(const std::string& base_url) const {
  auto bare = [](std::string_view url) {
    while (url.ends_with('/')) url.remove_suffix(1);
    return url;
  };
  api::ApiSettings current = context<Services>().api.getSettings();
  return current.provider == api::provider_custom && bare(current.baseUrl) == bare(base_url);
}

// For this run only: the dialog's fields keep the saved values, so a later Save does not store it.
void ViewerShell::use_run_api(const std::string& base_url) {
  context<Services>().api.updateSettings({api::provider_custom, base_url, std::nullopt});
  settings_.run_base_url = base_url;
}

void ViewerShell::answer_api_switch(ApiSwitch answer) {
  if (!asked_launch_) return;
  platform::LaunchRequest request = std::move(*asked_launch_);
  asked_launch_.reset();
  if (answer == ApiSwitch::Use) use_run_api(*request.apiBaseUrl);
  if (request.input) {
    search_text_ = *request.input;
    submit();
  } else if (answer == ApiSwitch::Use) {
    reload();
  }
  invalidate();
}

void ViewerShell::save_picture() { take_picture(PictureTarget::File); }

void ViewerShell::copy_picture() { take_picture(PictureTarget::Clipboard); }

void ViewerShell::take_picture(PictureTarget target) {
  if (active_input_.empty() || !stage_nodes_.stage.node || !stage_nodes_.frame.node) return;
  ui::NodeId drawing = dom().first_child(stage_nodes_.frame.node);
  if (!drawing) return;
  auto& services = context<Services>();
  ui::Rect stage = dom().rect(stage_nodes_.stage.node);
  ui::ScrollState scroll = dom().scroll(stage_nodes_.stage.node);
  auto area = visible_stage_area(dom().rect(drawing), {stage.x, stage.y, scroll.client_width, scroll.client_height},
                                 services.window.viewport());
  if (area) take_stage_picture(services, *area, target, active_input_);
}

void ViewerShell::recompute_stage_size() {
  double size = stage_size(context<Services>().window.viewport(), info_shown_);
  if (size == stage_size_) return;
  stage_size_ = size;
  invalidate();
}

void ViewerShell::submit() {
  std::string trimmed = js::trim(search_text_);
  if (!trimmed.empty()) show(trimmed, Visit::New);
}

void ViewerShell::show(const std::string& input, Visit visit) {
  info_record_ = {};
  focused_number_.reset();
  restart_notice_.reset();
  active_input_ = input;
  ++reload_count_;
  report_view_state();
  if (visit == Visit::New) {
    history_.visit(input);
    recent_ = remember_input(context<Services>().storage, input);
  }
  invalidate();
}

void ViewerShell::reload() {
  if (active_input_.empty()) return;
  ++reload_count_;
  invalidate();
}

void ViewerShell::toggle_info() {
  info_shown_ = !info_shown_;
  report_view_state();
  recompute_stage_size();
  invalidate();
}

void ViewerShell::minimize() {
  auto& services = context<Services>();
  services.host.minimize([&window = services.window](platform::HostResult<platform::Done> result) {
    if (!result) window.console_error("Unable to minimize window", result.error().description);
  });
}

void ViewerShell::toggle_maximize() {
  auto& services = context<Services>();
  auto report = [&window = services.window](const platform::HostFailure& failure) {
    window.console_error("Unable to toggle maximize state", failure.description);
  };
  auto show = guarded([this](bool maximized) {
    maximized_ = maximized;
    invalidate();
  });
  // The host's answer decides, not our belief: the title bar may have changed it.
  services.host.is_maximized([&services, report, show](platform::HostResult<bool> answer) {
    if (!answer) return report(answer.error());
    bool now_maximized = answer.value();
    auto settle = [report, show, target = !now_maximized](platform::HostResult<platform::Done> result) mutable {
      if (!result) return report(result.error());
      show(target);
    };
    if (now_maximized) {
      services.host.unmaximize(settle);
    } else {
      services.host.maximize(settle);
    }
  });
}

Element ViewerShell::render() {
  Element workspace = h("section")
                          .cls("viewer-workspace")
                          .child(ui::view<Stage>({
                              .size = stage_size_,
                              .active_input = active_input_,
                              .reload_count = reload_count_,
                              .runtime_enabled = settings_.runtime_enabled,
                              .restart_notice = restart_notice_,
                              .contents = info_record_.contents,
                              .onInfoChange = take_info_record_,
                              .nodes = &stage_nodes_,
                          }));
  if (info_shown_) {
    workspace.child(h("aside")
                        .cls("viewer-info-panel")
                        .child(ui::scroll_region(h("div").cls("viewer-info-scroll"), "Content info")
                                   .child(ui::view<ContentInfoPanel>({info_record_.id, info_record_.specId,
                                                                      guarded([this](std::optional<double> number) {
                                                                        // Read when a key asks for it; nothing drawn
                                                                        // depends on it.
                                                                        focused_number_ = number;
                                                                      })}))));
  }
  Element shell =
      h("main").cls("viewer-shell").cls_if(info_shown_, "has-info").child(render_toolbar()).child(std::move(workspace));
  if (settings_open_) {
    shell.child(ui::view<SettingsDialog>({settings_, active_input_, search_text_, settings_reports_}, "settings"));
  }
  if (asked_launch_) {
    shell.child(api_switch_prompt(*asked_launch_->apiBaseUrl,
                                  guarded([this](ApiSwitch answer) { answer_api_switch(answer); })));
  }
  if (help_open_) {
    shell.child(key_help(context<Services>().host.reachable(), guarded([this] {
                           help_open_ = false;
                           invalidate();
                         })));
  }
  return shell;
}

Element ViewerShell::render_toolbar() {
  return h("header")
      .cls("viewer-toolbar")
      // The page's first heading, on every view: the logo and title read as the app's name.
      .child(h("div")
                 .cls("viewer-brand")
                 .attr("role", "heading")
                 .attr("aria-level", "1")
                 .child(h("img").cls("viewer-brand-logo").attr("src", "/brand/minihero.webp").attr("alt", "Velkor"))
                 .child(h("div").cls("viewer-brand-title").text("UTXO Viewer")))
      .child(ui::view<SearchField>({
          .value = search_text_,
          .recent = recent_,
          .focus_requests = search_focus_requests_,
          .typed = guarded([this](std::string text) {
            search_text_ = std::move(text);
            invalidate();
          }),
          .submitted = guarded([this] { submit(); }),
          .chosen = guarded([this](std::string input) {
            search_text_ = input;
            show(input, Visit::New);
          }),
          .clear_recent = guarded([this] {
            forget_recent_inputs(context<Services>().storage);
            recent_.clear();
            invalidate();
          }),
      }))
      .child(render_actions());
}

Element ViewerShell::render_actions() {
  auto button = [](std::string title, std::string symbol, std::function<void()> click) {
    return h("button")
        .cls("viewer-icon-button")
        .attr("type", "button")
        .attr("title", title)
        .attr("aria-label", title)
        .text(std::move(symbol))
        .on("click", [click = std::move(click)](ui::Event&) { click(); });
  };
  return h("div")
      .cls("viewer-toolbar-actions")
      .child(button("Reload", "↻", guarded([this] { reload(); })).attr_if(active_input_.empty(), "disabled", ""))
      // Drawn everywhere, so the build's first view fits the window and the browser alike; the style sheet
      // hides it, and the window's own sheet shows it.
      .child(button("Save picture", "⇩", guarded([this] { save_picture(); }))
                 .cls("viewer-host-only")
                 .attr_if(active_input_.empty(), "disabled", ""))
      .child(button("Toggle content info", "ⓘ", guarded([this] { toggle_info(); })).cls_if(info_shown_, "is-active"))
      .child(button("Settings", "⚙", guarded([this] {
                      settings_open_ = true;
                      invalidate();
                    })))
      .child(button("Minimize", "−", guarded([this] { minimize(); })))
      .child(
          button(maximized_ ? "Restore" : "Maximize", maximized_ ? "▣" : "□", guarded([this] { toggle_maximize(); })));
}

}  // namespace velkor::shell
