/*
 * Drives the viewer from an input text to what is drawn. The start-up input and the search bar
 * both lead to `resolveInput`, whose request lands in `finish_resolve` or `fail_resolve`. These
 * set `result_`, `busy_` and `error_message_`, from which `render` picks a state box or a view. A
 * success also sets `report_due_`, which `updated` consumes after the redraw. A logical spec id in
 * the query takes over the whole drawing with a composition layout.
 */
#include "viewer/viewer_controller.h"

#include "api/json_response.h"
#include "api/resource_paths.h"
#include "render/composition_layout.h"
#include "render/composition_view.h"
#include "render/square_box.h"
#include "services/services.h"
#include "viewer/error_box.h"
#include "viewer/utxo_view.h"

namespace velkor::viewer {

using ui::Element;
using ui::h;

namespace {

constexpr const char* empty_input_message = "Enter an inscription ID, inscription number, or UTXO.";
constexpr const char* not_found_message = "No inscription found for this input.";
constexpr const char* search_failed_message = "Viewer search failed.";

// What a resolve shows when it finds nothing; none when it found something.
std::optional<std::string> resolve_failure(const api::JsonOutcome& outcome, const model::ResolveResult& result) {
  // The request's own failure is tested first, because `result` is then just a default value that
  // says nothing about the input.
  std::string message;
  if (!outcome) {
    message = outcome.error().description;
  } else if (!outcome.value().ok || !result.ok) {
    message = result.error.value_or(not_found_message);
  } else {
    return std::nullopt;
  }
  // `value_or` replaces an absent error only. An error that is present but empty gets here as ""
  // and becomes "Viewer search failed.", so a failure never shows a blank box.
  return message.empty() ? std::string(search_failed_message) : message;
}

Element state_box(double size, std::string text) {
  return render::square_box(size, "velkor-viewer-state").text(std::move(text));
}

}  // namespace

void ViewerController::created() {
  auto& services = context<Services>();
  first_query_ = QueryParameters::parse(services.address.query());
  logical_spec_id_ = first_query_.get("logicalSpecId").value_or("");
  logical_items_ = read_logical_placements(first_query_.get("logicalPlacements").value_or(""));
  // The plain id list is a fallback, read only when the placements yield no item.
  if (logical_items_.empty()) logical_items_ = read_logical_item_ids(first_query_.get("logicalItemIds").value_or(""));
  model::order_by_offset(logical_items_);
  wallet_bridge_ = std::make_unique<WalletBridge>();
  input_text_ = start_input();
}

void ViewerController::mounted() { start(); }

void ViewerController::props_changed(const ViewerControllerProps& old) {
  // Only a changed `initialId` resolves again; other props take effect through `render`.
  if (old.initialId != props().initialId) start();
}

void ViewerController::updated() {
  // Reported after the redraw, so a UTXO view shown for this result has made
  // its own first report already.
  if (!report_due_) return;
  // Cleared before the callback runs, so a redraw that the callback causes does not report the
  // same result twice.
  report_due_ = false;
  // The result is tested again because a newer resolve may have cleared it since the report became
  // due.
  if (props().onInfoChange && result_ && result_->ok) props().onInfoChange(result_->info);
}

// Presence decides, not content: an `initialId` that is set but empty still wins over the query,
// and `utxo` wins over `id`.
std::string ViewerController::start_input() const {
  if (props().initialId) return *props().initialId;
  if (auto utxo = first_query_.get("utxo")) return *utxo;
  return first_query_.get("id").value_or("");
}

void ViewerController::start() {
  std::string input = start_input();
  input_text_ = input;
  error_message_.reset();
  // Having nothing to start with is the idle state, not a mistake, so no error is set here,
  // whereas `resolveInput` answers empty input with a message.
  if (input.empty()) {
    result_.reset();
    invalidate();
    return;
  }
  // The input came from the props or the address itself, so the address is left as it is.
  resolveInput(input, false);
}

void ViewerController::resolveInput(const std::string& input, bool updateAddress) {
  std::string trimmed = js::trim(input);
  if (trimmed.empty()) {
    result_.reset();
    error_message_ = empty_input_message;
    invalidate();
    return;
  }
  busy_ = true;
  error_message_.reset();
  result_.reset();
  invalidate();
  // A newer resolve overtakes an older one: only the latest run's outcome shows.
  auto land = on_latest(resolves_, [this, updateAddress](const api::ApiResult& result) {
    api::JsonOutcome outcome = api::read_json(result);
    // Without a readable answer there is no body to read; the default result only fills the place
    // until `resolve_failure` returns the outcome's error.
    model::ResolveResult read = outcome ? model::read_resolve_result(outcome.value().body) : model::ResolveResult{};
    if (auto failure = resolve_failure(outcome, read)) return fail_resolve(std::move(*failure));
    finish_resolve(std::move(read), updateAddress);
  });
  context<Services>().api.apiRequest(api::resource_path(api_paths::resolve, trimmed),
                                     {platform::CacheMode::NoStore, {}}, std::move(land));
}

void ViewerController::finish_resolve(model::ResolveResult result, bool update_address_too) {
  result_ = std::move(result);
  busy_ = false;
  report_due_ = true;
  // Reads `result_`, since `result` has been moved from by now.
  if (update_address_too) update_address(*result_);
}

void ViewerController::fail_resolve(std::string message) {
  result_.reset();
  busy_ = false;
  error_message_ = std::move(message);
}

// Starts from a copy of the first query, so unrelated parameters survive and earlier searches
// leave no trace. With a first query of `id=5&x=1` and a result that has `address_utxo`, `id`
// goes, `x=1` stays and `utxo` is added. A result with neither address value leaves both
// parameters out.
void ViewerController::update_address(const model::ResolveResult& result) {
  QueryParameters parameters = first_query_;
  parameters.remove("id");
  parameters.remove("utxo");
  if (result.address_utxo) {
    parameters.append("utxo", *result.address_utxo);
  } else if (result.address_id) {
    parameters.append("id", *result.address_id);
  }
  auto& address = context<Services>().address;
  address.replace(address.path() + "?" + parameters.serialize());
}

Element ViewerController::render() {
  if (!logical_spec_id_.empty()) return render_logical_layout();
  Element stack = h("div").cls("velkor-viewer");
  if (!props().embedded && !props().viewerOnly) stack.child(render_search_bar());
  // The error box is added to the state below, not shown instead of it: after a failed resolve
  // `result_` is empty and `busy_` is false, so the idle prompt appears under the error.
  if (error_message_) {
    stack.child(error_box("velkor-viewer-error", *error_message_));
  }
  if (busy_) {
    stack.child(state_box(props().size, "Resolving input…"));
  } else if (!result_) {
    stack.child(state_box(props().size, "Enter an inscription ID, inscription number, or UTXO to preview it."));
  } else if (result_->ok) {
    stack.child(render_result());
  }
  return stack;
}

Element ViewerController::render_search_bar() {
  // Reads `input_text_` when it runs, not when the bar is drawn, so Enter and the button both load
  // the latest typed text.
  auto load = [this] { resolveInput(input_text_, true); };
  return h("div")
      .cls("velkor-viewer-searchbar")
      .child(h("input")
                 .cls("velkor-viewer-input")
                 .attr("type", "text")
                 .attr("placeholder", "Enter inscription ID, number, or UTXO…")
                 .attr("spellcheck", "false")
                 .attr("autocapitalize", "none")
                 .attr("autocorrect", "off")
                 .prop("value", input_text_)
                 .on("input",
                     [this](ui::Event& event) {
                       // Kept in step with each keystroke, because every redraw writes
                       // `input_text_` back into the field.
                       input_text_ = event.value;
                       invalidate();
                     })
                 .on("keydown",
                     [load](ui::Event& event) {
                       if (event.key == "Enter") load();
                     }))
      .child(h("button").cls("velkor-viewer-load").attr("type", "button").text("Load").on("click", [load](ui::Event&) {
        load();
      }));
}

Element ViewerController::render_result() {
  const auto& p = props();
  // A UTXO takes precedence over a composition when the result carries both. Its view also
  // receives `onInfoChange`, so it can report by itself.
  if (result_->utxo) {
    return ui::view<UtxoView>({*result_->utxo, p.size, p.isPreview, p.viewerOnly, p.runtimeEnabled, p.onInfoChange},
                              "utxo");
  }
  if (result_->shown) return ui::view<render::CompositionView>({*result_->shown, p.size, p.isPreview}, "composition");
  return {};
}

Element ViewerController::render_logical_layout() {
  return ui::view<render::CompositionLayout>(
      {{.rootId = logical_spec_id_, .items = logical_items_}, props().size, true}, "logical");
}

}  // namespace velkor::viewer
