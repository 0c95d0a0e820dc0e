/*
 * Loads the record of one inscription and, when another inscription is named for the spec, that
 * one's spec as well. Keys come from the props or the page address, and mounting or a change of
 * keys starts the loads. The two requests land independently in info_ and root_spec_, and render
 * draws from whatever is held at that moment. The inscription's number is passed on to the props'
 * callback as it becomes known or is lost.
 */
#include "shell/content_info_panel.h"

#include "api/json_response.h"
#include "api/resource_paths.h"
#include "core/js_value.h"
#include "services/services.h"
#include "shell/content_info_cards.h"
#include "shell/inscription_id.h"
#include "viewer/query_parameters.h"

namespace velkor::shell {

namespace {

// What a failed content-info load shows.
std::string info_failure(const api::JsonOutcome& outcome, const model::ContentInfo& read) {
  // Without a readable outcome the error's description is shown; otherwise the error found in the
  // body, and failing that the status.
  if (!outcome) {
    const std::string& description = outcome.error().description;
    return description.empty() ? std::string("Request failed.") : description;
  }
  return read.error.value_or("Request failed: " + std::to_string(outcome.value().status));
}

bool succeeded(const api::JsonOutcome& outcome) { return outcome && outcome.value().ok; }

}  // namespace

const std::string& ContentInfoPanel::address_id() {
  if (!address_id_) {
    address_id_ = viewer::QueryParameters::parse(context<Services>().address.query()).get("id").value_or("");
  }
  return *address_id_;
}

// An id in the props wins over the address even when it is empty. Without a specId the spec key
// equals the inscription key, which means that no separate spec is wanted.
ContentInfoPanel::Keys ContentInfoPanel::keys() {
  std::string inscription = js::trim(props().id ? *props().id : address_id());
  std::string spec = props().specId ? js::trim(*props().specId) : inscription;
  return {std::move(inscription), std::move(spec)};
}

void ContentInfoPanel::mounted() {
  Keys current = keys();
  load_info(current.inscription);
  load_root_spec(current);
  invalidate();
}

void ContentInfoPanel::props_changed(const ContentInfoPanelProps& old) {
  Keys current = keys();
  std::string old_inscription = js::trim(old.id ? *old.id : address_id());
  std::string old_spec = old.specId ? js::trim(*old.specId) : old_inscription;
  // Trimmed keys are compared, so a change in surrounding spaces alone loads nothing.
  if (current.inscription != old_inscription) load_info(current.inscription);
  // The spec depends on both keys: if the inscription changes from A to B while the spec stays B,
  // the separate spec is no longer needed and is dropped.
  if (current.inscription != old_inscription || current.spec != old_spec) load_root_spec(current);
}

void ContentInfoPanel::show_number(std::optional<double> number) {
  if (props().number_shown) props().number_shown(number);
}

void ContentInfoPanel::load_info(const std::string& key) {
  // Made before the key is checked, so that a key which loads nothing still supersedes an earlier
  // load under way.
  auto land = on_latest(info_loads_, [this](const api::ApiResult& result) {
    auto outcome = api::read_json(result);
    // The body is read even when the status reports failure, because info_failure looks for its
    // message there.
    model::ContentInfo read = outcome ? model::read_content_info(outcome.value().body) : model::ContentInfo{};
    if (succeeded(outcome)) {
      info_ = std::move(read);
    } else {
      info_.reset();
      error_ = info_failure(outcome, read);
    }
    loading_ = false;
    show_number(info_ ? info_->number : std::nullopt);
  });
  // The previous number is withdrawn at once, not when the new record lands.
  show_number(std::nullopt);
  if (!is_inscription_id(key)) {
    info_.reset();
    error_.reset();
    loading_ = false;
    return;
  }
  loading_ = true;
  error_.reset();
  context<Services>().api.apiRequest(api::resource_path(api_paths::content_info, key),
                                     {.cache = platform::CacheMode::NoStore}, std::move(land));
}

void ContentInfoPanel::load_root_spec(const Keys& keys) {
  auto land = on_latest(spec_loads_, [this](const api::ApiResult& result) {
    auto outcome = api::read_json(result);
    root_spec_.reset();
    // A body that is not true-ish leaves the inscription's own spec shown.
    if (succeeded(outcome) && js::truthy(outcome.value().body)) {
      root_spec_ = model::read_spec_wrapper(outcome.value().body);
    }
  });
  if (keys.spec == keys.inscription || !is_inscription_id(keys.spec)) {
    root_spec_.reset();
    return;
  }
  context<Services>().api.apiRequest(api::resource_path(api_paths::content_spec, keys.spec),
                                     {.cache = platform::CacheMode::NoStore}, std::move(land));
}

const model::SpecWrapper* ContentInfoPanel::shown_spec(const Keys& keys) const {
  // Until the separate spec has landed, or when it could not be had, the inscription's own spec is
  // shown.
  if (keys.spec != keys.inscription && root_spec_) return &*root_spec_;
  return info_ && info_->spec ? &*info_->spec : nullptr;
}

ui::Element ContentInfoPanel::render() {
  Keys current = keys();
  // The model borrows pointers into this panel's members, so it serves only for this drawing.
  InfoCardsModel model{
      .inscription_key = current.inscription,
      .spec_key = current.spec,
      .info = info_ ? &*info_ : nullptr,
      .spec_wrapper = shown_spec(current),
      .loading = loading_,
      .error = error_,
  };
  return content_info_cards(model);
}

}  // namespace velkor::shell
