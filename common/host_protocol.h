#pragma once
// The operations the desktop host offers its document, each described once: its method name, its parameters with
// their checks, and its reply. The document encodes requests and reads replies with these descriptions, the host
// reads requests and encodes replies with them, so the two sides cannot spell the wire differently.
//
// A request is {"id": <number>, "method": <text>, "params": <object>}; its answer {"id", "ok": true, "result"} or
// {"id", "ok": false, "error": <text>}. Records name their fields as the wire does.

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "common/error_or.h"
#include "common/web_origin.h"

namespace velkor::protocol {

using Json = nlohmann::json;

// No viewport reaches this far, in CSS pixels: a picture's rectangle lies within it.
inline constexpr double max_stage_extent = 32768;

struct NoParams {};

// The reply of an operation that answers nothing but its success.
using Done = std::monostate;

// The four window operations name the one window they act on.
struct WindowTarget {
  std::string window;
};

// A rectangle of the document's viewport in CSS pixels.
struct Area {
  double x = 0, y = 0, width = 0, height = 0;

  bool operator==(const Area&) const = default;
};

struct PictureToCopy {
  std::string window;
  Area area;
};

// `name` is offered as the file's name, as the document gave it: the host makes it safe.
struct PictureToSave {
  std::string window;
  Area area;
  std::string name;
};

// The stored token asked for: the one of the provider at `origin`. `saved` tells that this provider is the one
// the user saved, so a token kept without a provider by earlier versions may be bound to it.
struct TokenQuery {
  std::string origin;
  bool saved = false;

  bool operator==(const TokenQuery&) const = default;
};

// A token to store, bound to the origin of the provider it is saved for.
struct BoundToken {
  std::string token;
  std::string origin;

  bool operator==(const BoundToken&) const = default;
};

// A token replaces the stored one; none removes it.
struct TokenToStore {
  std::optional<BoundToken> token;
};

// What the document shows: the input on the stage (none before the first) and whether the info panel does.
struct ViewState {
  std::optional<std::string> input;
  bool infoShown = true;

  bool operator==(const ViewState&) const = default;
};

// The host restarted the document after its content failed: what to say on the stage, the input that was on it,
// and whether the info panel showed.
struct Restart {
  std::string notice;
  std::optional<std::string> input;
  bool infoShown = true;

  bool operator==(const Restart&) const = default;
};

// What a start of the program asks for: an input to submit, a provider for this run (stored nowhere); for a
// document the host restarted, what happened.
struct LaunchRequest {
  std::optional<std::string> input;
  std::optional<std::string> apiBaseUrl;
  std::optional<Restart> restart;

  bool operator==(const LaunchRequest&) const = default;
};

// Which operation a request asks for, as the host grants them.
enum class HostOperation {
  Minimize,
  IsMaximized,
  Maximize,
  Unmaximize,
  ReadToken,
  StoreToken,
  TakeLaunchRequest,
  SaveStagePicture,
  CopyStagePicture,
  ReportViewState,
};

template <HostOperation Id, class P, class R>
struct Operation {
  static constexpr HostOperation id = Id;
  using Params = P;
  using Reply = R;
};

struct Minimize : Operation<HostOperation::Minimize, WindowTarget, Done> {
  static constexpr std::string_view method = "minimize";
};
struct IsMaximized : Operation<HostOperation::IsMaximized, WindowTarget, bool> {
  static constexpr std::string_view method = "isMaximized";
};
struct Maximize : Operation<HostOperation::Maximize, WindowTarget, Done> {
  static constexpr std::string_view method = "maximize";
};
struct Unmaximize : Operation<HostOperation::Unmaximize, WindowTarget, Done> {
  static constexpr std::string_view method = "unmaximize";
};
// None when no token is stored for the query's provider.
struct ReadToken : Operation<HostOperation::ReadToken, TokenQuery, std::optional<std::string>> {
  static constexpr std::string_view method = "readToken";
};
struct StoreToken : Operation<HostOperation::StoreToken, TokenToStore, Done> {
  static constexpr std::string_view method = "storeToken";
};
struct TakeLaunchRequest : Operation<HostOperation::TakeLaunchRequest, NoParams, LaunchRequest> {
  static constexpr std::string_view method = "takeLaunchRequest";
};
// The saved file's path, or none when the user cancelled.
struct SaveStagePicture : Operation<HostOperation::SaveStagePicture, PictureToSave, std::optional<std::string>> {
  static constexpr std::string_view method = "saveStagePicture";
};
struct CopyStagePicture : Operation<HostOperation::CopyStagePicture, PictureToCopy, Done> {
  static constexpr std::string_view method = "copyStagePicture";
};
// The document does not wait for its answer.
struct ReportViewState : Operation<HostOperation::ReportViewState, ViewState, Done> {
  static constexpr std::string_view method = "reportViewState";
};

using Operations = std::tuple<Minimize, IsMaximized, Maximize, Unmaximize, ReadToken, StoreToken, TakeLaunchRequest,
                              SaveStagePicture, CopyStagePicture, ReportViewState>;

// Calls `visit(Op{})` for the operation named `method` and gives its result; `otherwise` when none has that name.
template <class Result, class Visit>
Result with_operation(std::string_view method, Visit&& visit, Result otherwise) {
  std::optional<Result> found;
  std::apply(
      [&](auto... operation) {
        ((!found && decltype(operation)::method == method ? (void)found.emplace(visit(operation)) : (void)0), ...);
      },
      Operations{});
  return found ? std::move(*found) : std::move(otherwise);
}

// Why a request's parameters are refused.
struct Refusal {
  std::string reason;
};

template <class T>
using Checked = ErrorOr<T, Refusal>;

namespace wire {

inline Json text_or_null(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

inline std::optional<std::string> text_of(const Json& object, std::string_view key) {
  auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

inline bool has_exactly_keys(const Json& object, std::initializer_list<std::string_view> keys) {
  if (!object.is_object() || object.size() != keys.size()) return false;
  for (std::string_view key : keys) {
    if (!object.contains(key)) return false;
  }
  return true;
}

inline Checked<std::string> checked_window(const Json& params) {
  if (!params["window"].is_string()) return Refusal{"window must be a label"};
  return params["window"].get<std::string>();
}

// A token belongs to one provider, named by its origin alone.
inline Checked<std::string> checked_origin(const Json& params) {
  std::optional<std::string> origin =
      params["origin"].is_string() ? exact_web_origin(params["origin"].get_ref<const std::string&>()) : std::nullopt;
  if (!origin) return Refusal{"origin must be an http:// or https:// origin"};
  return *origin;
}

inline bool finite_number(const Json& value) { return value.is_number() && std::isfinite(value.get<double>()); }

inline Checked<Area> checked_area(const Json& params) {
  for (const char* key : {"x", "y", "width", "height"}) {
    if (!finite_number(params[key]) || params[key].get<double>() < 0) {
      return Refusal{"x, y, width and height must be numbers"};
    }
  }
  Area area{params["x"].get<double>(), params["y"].get<double>(), params["width"].get<double>(),
            params["height"].get<double>()};
  if (area.width < 1 || area.height < 1) return Refusal{"the rectangle must be at least 1 x 1"};
  if (area.x + area.width > max_stage_extent || area.y + area.height > max_stage_extent) {
    return Refusal{"the rectangle lies outside any viewport"};
  }
  return area;
}

inline Json area_json(std::string_view window, const Area& area) {
  return {{"window", window}, {"x", area.x}, {"y", area.y}, {"width", area.width}, {"height", area.height}};
}

}  // namespace wire

// How each record travels: `encode` writes it, `decode` reads it. Parameters are read strictly (exactly their
// keys, of their types), replies leniently (the document keeps going on an odd answer).
template <class T>
struct Codec;

template <>
struct Codec<NoParams> {
  static Json encode(const NoParams&) { return Json::object(); }
  static Checked<NoParams> decode(const Json& params) {
    if (!params.is_object() || !params.empty()) return Refusal{"params must be empty"};
    return NoParams{};
  }
};

template <>
struct Codec<WindowTarget> {
  static Json encode(const WindowTarget& target) { return {{"window", target.window}}; }
  static Checked<WindowTarget> decode(const Json& params) {
    if (!wire::has_exactly_keys(params, {"window"})) return Refusal{"params must be {\"window\": <label>}"};
    return WindowTarget{TRY(wire::checked_window(params))};
  }
};

template <>
struct Codec<PictureToCopy> {
  static Json encode(const PictureToCopy& picture) { return wire::area_json(picture.window, picture.area); }
  static Checked<PictureToCopy> decode(const Json& params) {
    if (!wire::has_exactly_keys(params, {"window", "x", "y", "width", "height"})) {
      return Refusal{"params must be {\"window\", \"x\", \"y\", \"width\", \"height\"}"};
    }
    std::string window = TRY(wire::checked_window(params));
    return PictureToCopy{std::move(window), TRY(wire::checked_area(params))};
  }
};

template <>
struct Codec<PictureToSave> {
  static Json encode(const PictureToSave& picture) {
    Json params = wire::area_json(picture.window, picture.area);
    params["name"] = picture.name;
    return params;
  }
  static Checked<PictureToSave> decode(const Json& params) {
    if (!wire::has_exactly_keys(params, {"window", "x", "y", "width", "height", "name"})) {
      return Refusal{"params must be {\"window\", \"x\", \"y\", \"width\", \"height\", \"name\"}"};
    }
    if (!params["name"].is_string()) return Refusal{"name must be a text"};
    std::string window = TRY(wire::checked_window(params));
    Area area = TRY(wire::checked_area(params));
    return PictureToSave{std::move(window), area, params["name"].get<std::string>()};
  }
};

template <>
struct Codec<TokenQuery> {
  static Json encode(const TokenQuery& query) { return {{"origin", query.origin}, {"saved", query.saved}}; }
  static Checked<TokenQuery> decode(const Json& params) {
    if (!wire::has_exactly_keys(params, {"origin", "saved"})) return Refusal{"params must be {\"origin\", \"saved\"}"};
    if (!params["saved"].is_boolean()) return Refusal{"saved must be true or false"};
    return TokenQuery{TRY(wire::checked_origin(params)), params["saved"].get<bool>()};
  }
};

template <>
struct Codec<TokenToStore> {
  static Json encode(const TokenToStore& stored) {
    if (!stored.token) return {{"token", nullptr}};
    return {{"token", stored.token->token}, {"origin", stored.token->origin}};
  }
  static Checked<TokenToStore> decode(const Json& params) {
    if (params.is_object() && params.contains("token") && params["token"].is_null()) {
      if (!wire::has_exactly_keys(params, {"token"})) {
        return Refusal{"params must be {\"token\": null} to remove the token"};
      }
      return TokenToStore{};
    }
    if (!wire::has_exactly_keys(params, {"token", "origin"})) return Refusal{"params must be {\"token\", \"origin\"}"};
    if (!params["token"].is_string()) return Refusal{"token must be a text or null"};
    std::string origin = TRY(wire::checked_origin(params));
    return TokenToStore{BoundToken{params["token"].get<std::string>(), std::move(origin)}};
  }
};

template <>
struct Codec<ViewState> {
  static Json encode(const ViewState& view) {
    return {{"input", wire::text_or_null(view.input)}, {"infoShown", view.infoShown}};
  }
  static Checked<ViewState> decode(const Json& params) {
    if (!wire::has_exactly_keys(params, {"input", "infoShown"})) {
      return Refusal{"params must be {\"input\", \"infoShown\"}"};
    }
    if (!params["input"].is_string() && !params["input"].is_null()) return Refusal{"input must be a text or null"};
    if (!params["infoShown"].is_boolean()) return Refusal{"infoShown must be true or false"};
    return ViewState{wire::text_of(params, "input"), params["infoShown"].get<bool>()};
  }
};

// Replies. A missing answer where one is needed is the only failure.
struct NoAnswer {
  std::string description = "The desktop host gave no answer";
};

template <>
struct Codec<std::monostate> {
  static Json encode(const Done&) { return nullptr; }
  static ErrorOr<Done, NoAnswer> decode(const Json&) { return Done{}; }
};

template <>
struct Codec<bool> {
  static Json encode(bool value) { return value; }
  static ErrorOr<bool, NoAnswer> decode(const Json& result) {
    if (!result.is_boolean()) return NoAnswer{};
    return result.get<bool>();
  }
};

// A text, or none for anything else.
template <>
struct Codec<std::optional<std::string>> {
  static Json encode(const std::optional<std::string>& text) { return wire::text_or_null(text); }
  static ErrorOr<std::optional<std::string>, NoAnswer> decode(const Json& result) {
    return result.is_string() ? std::optional(result.get<std::string>()) : std::nullopt;
  }
};

template <>
struct Codec<Restart> {
  static Json encode(const Restart& restart) {
    return {{"notice", restart.notice}, {"input", wire::text_or_null(restart.input)}, {"infoShown", restart.infoShown}};
  }
  // None without a notice to show.
  static std::optional<Restart> decode(const Json& restart) {
    if (!restart.is_object()) return std::nullopt;
    std::optional<std::string> notice = wire::text_of(restart, "notice");
    if (!notice) return std::nullopt;
    auto info_shown = restart.find("infoShown");
    return Restart{*notice, wire::text_of(restart, "input"),
                   info_shown == restart.end() || !info_shown->is_boolean() || info_shown->get<bool>()};
  }
};

// Also what the host pushes for every later start of the program.
template <>
struct Codec<LaunchRequest> {
  static Json encode(const LaunchRequest& request) {
    return {{"input", wire::text_or_null(request.input)},
            {"apiBaseUrl", wire::text_or_null(request.apiBaseUrl)},
            {"restart", request.restart ? Codec<Restart>::encode(*request.restart) : Json(nullptr)}};
  }
  static ErrorOr<LaunchRequest, NoAnswer> decode(const Json& request) {
    if (!request.is_object()) return NoAnswer{};
    auto restart = request.find("restart");
    return LaunchRequest{wire::text_of(request, "input"), wire::text_of(request, "apiBaseUrl"),
                         restart == request.end() ? std::nullopt : Codec<Restart>::decode(*restart)};
  }
};

// The document's side.
template <class Op>
Json request_json(const Json& id, const typename Op::Params& params) {
  return {{"id", id}, {"method", Op::method}, {"params", Codec<typename Op::Params>::encode(params)}};
}

// Why the host did not carry a request out, as its answer says.
struct HostFailure {
  std::string description;
};

template <class Op>
ErrorOr<typename Op::Reply, HostFailure> read_answer(const Json& answer) {
  auto ok = answer.find("ok");
  if (ok == answer.end() || !ok->is_boolean() || !ok->get<bool>()) {
    return HostFailure{wire::text_of(answer, "error").value_or("The desktop host refused the request")};
  }
  auto result = answer.find("result");
  auto reply = Codec<typename Op::Reply>::decode(result == answer.end() ? Json(nullptr) : *result);
  if (!reply) return HostFailure{reply.error().description};
  return std::move(reply).value();
}

// The host's side.
inline Json success_json(const Json& id, Json result) {
  return {{"id", id}, {"ok", true}, {"result", std::move(result)}};
}

inline Json failure_json(const Json& id, std::string_view error) {
  return {{"id", id}, {"ok", false}, {"error", error}};
}

template <class Op>
Json answer_json(const Json& id, const typename Op::Reply& reply) {
  return success_json(id, Codec<typename Op::Reply>::encode(reply));
}

}  // namespace velkor::protocol
