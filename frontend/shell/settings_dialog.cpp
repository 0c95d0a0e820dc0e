/*
 * Draws the settings dialog from the state and reports in its props and keeps nothing itself. The
 * controls show values from the state and pass edits to a report; the owner changes the state, and
 * the next draw shows the outcome. render frames two sections: the API one, which includes the row
 * of buttons, and the runtime one. Services are used for the default provider's address and test
 * input and for opening its token page. The reports are called without a check, so they must all
 * be set.
 */
#include "shell/settings_dialog.h"

#include "api/api_settings.h"
#include "common/shown_text.h"
#include "services/services.h"
#include "shell/settings_actions.h"

namespace velkor::shell {

namespace {

using ui::Element;
using ui::h;

const char* status_class(SettingsStatus status) {
  switch (status) {
    case SettingsStatus::Idle: return "is-idle";
    case SettingsStatus::Testing: return "is-testing";
    case SettingsStatus::Ok: return "is-ok";
    case SettingsStatus::Error: return "is-error";
  }
  // Reached only by a value outside the enum; it gives every path a return value.
  return "is-idle";
}

// A label that wraps its control, so pressing the text focuses the control.
Element field(const char* caption, Element control) {
  return h("label").cls("viewer-settings-field").child(h("span").text(caption)).child(std::move(control));
}

// `chosen` is a std::string, so the comparison is by text and not by pointer.
Element provider_option(const char* value, const char* caption, const std::string& chosen) {
  // `selected` as well as the select's value: options are added after the select's own properties.
  return h("option").attr("value", value).prop("selected", chosen == value).text(caption);
}

// A button without a type submits the form it sits in, so the type is given.
Element settings_button(const char* caption, ui::Handler click) {
  return h("button").attr("type", "button").cls("viewer-settings-button").text(caption).on("click", std::move(click));
}

}  // namespace

Element SettingsDialog::render() {
  auto close_on_backdrop = [close = props().reports.close](ui::Event& event) {
    // Only a press that starts on the backdrop itself, not one that starts in the dialog.
    if (event.target == event.current_target) close();
  };
  // Copies the report instead of capturing `this`, so the handler does not depend on the view when
  // it runs.
  auto close = [close = props().reports.close](ui::Event&) { close(); };
  return h("div")
      .cls("viewer-settings-backdrop")
      .on("pointerdown", close_on_backdrop)
      .child(h("section")
                 .cls("viewer-settings")
                 .attr("role", "dialog")
                 .attr("aria-modal", "true")
                 .attr("aria-label", "Viewer settings")
                 .child(h("header")
                            .cls("viewer-settings-header")
                            .child(h("strong").text("Settings"))
                            .child(h("button")
                                       .attr("type", "button")
                                       .cls("viewer-icon-button")
                                       .attr("title", "Close settings")
                                       .attr("aria-label", "Close settings")
                                       .text("\u00d7")
                                       .on("click", close)))
                 .child(h("div").cls("viewer-settings-body").child(api_section()).child(runtime_section())));
}

Element SettingsDialog::api_section() {
  const SettingsState& state = props().state;
  const SettingsReports& reports = props().reports;
  // Whatever is not custom counts as the default provider, the same test that is_custom makes in
  // the settings rules.
  bool velkor = state.provider != api::provider_custom;
  const api::ApiDefaults& defaults = context<Services>().api.defaults();

  Element provider = h("select")
                         .prop("value", state.provider)
                         .child(provider_option(api::provider_velkor, "Velkor API", state.provider))
                         .child(provider_option(api::provider_custom, "Custom Provider", state.provider))
                         .on("change", [chosen = reports.provider_chosen](ui::Event& event) { chosen(event.value); });
  // For the default provider the field is disabled and shows the build's address, whatever
  // base_url_field holds, so what is on screen is the address that effective_base_url returns.
  Element base_url = h("input")
                         .attr("type", "url")
                         .attr("placeholder", "https://api.example.com")
                         .attr("spellcheck", "false")
                         .prop("value", velkor ? defaults.baseUrl : state.base_url_field)
                         .prop("disabled", velkor)
                         .on("input", [typed = reports.base_url_typed](ui::Event& event) { typed(event.value); });
  // The type hides the token on screen, but the property still holds it in full. Turning
  // autocomplete off asks the browser not to offer or keep entries for it.
  Element token = h("input")
                      .attr("type", "password")
                      .attr("placeholder", "Bearer token")
                      .attr("autocomplete", "off")
                      .attr("spellcheck", "false")
                      .prop("value", state.token_field)
                      .on("input", [typed = reports.token_typed](ui::Event& event) { typed(event.value); });

  Element section = h("section")
                        .cls("viewer-settings-section")
                        .child(h("h2").text("APIs"))
                        .child(field("Provider", std::move(provider)))
                        .child(field("Base URL", std::move(base_url)));
  // From here on child appends to the section in place, so the order of these statements is the
  // order on screen. apply_settings sets the flag from the address tested or saved; typing another
  // address does not change it, while choosing a provider clears it.
  if (state.plain_http_warning) {
    section.child(
        h("div").cls("viewer-settings-warning").text("The token is not sent over http:// to other machines."));
  }
  section.child(field("API Token", std::move(token))).child(actions());
  // Present while this run uses an address that was given to it; apply_settings empties it, so the
  // note goes after a test as well as after a save. The bdi element isolates the address, so
  // right-to-left characters in it cannot reorder the sentence around it.
  if (!state.run_base_url.empty()) {
    // Handed over by another start, so shown as the prompt shows it.
    section.child(h("div")
                      .cls("viewer-settings-note")
                      .child(ui::text("This window uses the API at "))
                      .child(h("bdi").text(shown_text(state.run_base_url)))
                      .child(ui::text(" until it closes; Save stores the values above.")));
  }
  // An idle state has an empty message after a provider is chosen, so the line disappears until
  // the next test or save.
  if (!state.message.empty()) {
    section.child(h("div").cls("viewer-api-status").cls(status_class(state.status)).text(state.message));
  }
  // Shown for a custom provider too, and still leads to the default provider's page. With
  // noreferrer the opened page gets neither the referrer nor a handle to this window.
  section.child(h("a")
                    .cls("viewer-settings-link")
                    .attr("href", developer_page(defaults))
                    .attr("target", "_blank")
                    .attr("rel", "noreferrer")
                    .text("Get or manage Velkor API access \u2192"));
  return section;
}

Element SettingsDialog::actions() {
  const SettingsState& state = props().state;
  bool testing = state.status == SettingsStatus::Testing;
  Element row = h("div").cls("viewer-settings-actions");
  // The token page belongs to the default provider, so a custom one gets no such button.
  if (state.provider != api::provider_custom) {
    row.child(settings_button("Get API Token", [this](ui::Event&) {
      context<Services>().window.open(developer_page(context<Services>().api.defaults()), "noopener,noreferrer");
    }));
  }
  // Reads the props at the press and not at the draw, so the test uses the input and search text
  // current at that moment. An active input wins over the search text, and the built-in test input
  // is the last resort.
  auto test = [this](ui::Event&) {
    props().reports.test_pressed(
        connection_test_input(props().active_input, props().search_text, context<Services>().api.defaults()));
  };
  auto save = [pressed = props().reports.save_pressed](ui::Event&) { pressed(); };
  // The button stays disabled until the status moves on from Testing, so a second press cannot
  // start another test meanwhile; Save remains available.
  row.child(settings_button(testing ? "Testing..." : "Test Connection", test).prop("disabled", testing));
  row.child(settings_button("Save", save).cls("is-primary"));
  return row;
}

Element SettingsDialog::runtime_section() {
  // One value drives both the box and the sentence below it, so the two agree in each draw.
  bool enabled = props().state.runtime_enabled;
  // Passes on the box's new setting. The box is drawn from the state, so the owner has to write
  // the value back for the change to last.
  auto toggle = [switched = props().reports.runtime_switched](ui::Event& event) { switched(event.checked); };
  return h("section")
      .cls("viewer-settings-section")
      .child(h("h2").text("Runtime"))
      .child(h("label")
                 .cls("viewer-runtime-toggle")
                 .child(h("input").attr("type", "checkbox").prop("checked", enabled).on("change", toggle))
                 .child(h("span").text("Enable Velkor Runtime")))
      .child(h("div").cls("viewer-settings-note").text(enabled ? "Runtime is enabled." : "Runtime is disabled."));
}

}  // namespace velkor::shell
