#include "viewer/wallet_bridge.h"

#include <emscripten/bind.h>

#include <map>

#include "viewer/wallet_request.h"

// The browser half lives in wallet_bridge.pre.js: it checks the sender, reads the message,
// looks up the provider, calls it and posts replies, catching every throw.
// Pending calls are kept here, apart from any bridge, because a call still
// running when its bridge is removed is answered all the same, as long as its
// frame still shows what it showed when it asked.
namespace velkor::viewer {

using emscripten::val;

namespace {

struct PendingCall {
  val source;
  val frame;       // the frame element that showed `source`
  val address;     // its src attribute then
  val request_id;  // the sender's own value, returned as it came
  WalletAction action;
};

std::map<int, PendingCall>& pending_calls() {
  static std::map<int, PendingCall> calls;
  return calls;
}

std::optional<std::string> text_of(const val& value) {
  if (!value.isString()) return std::nullopt;
  return value.as<std::string>();
}

val reply(WalletAction action, const val& request_id, bool ok) {
  val message = val::object();
  message.set("type", std::string(wallet_result_type(action)));
  message.set("requestId", request_id);
  message.set("ok", ok);
  return message;
}

// Null when posted, else the description of why the reply could not be sent.
val post(const val& source, const val& message) { return val::module_property("velkorWalletPost")(source, message); }

void post_failure(const PendingCall& call, const std::string& error) {
  val message = reply(call.action, call.request_id, false);
  message.set("error", error);
  post(call.source, message);
}

val provider_params(const WalletRequest& request, const val& sign_inputs) {
  val params = val::object();
  if (request.action == WalletAction::Connect) {
    val purposes = val::array();
    purposes.call<void>("push", std::string("payment"));
    purposes.call<void>("push", std::string("ordinals"));
    params.set("purposes", purposes);
    params.set("message", std::string(wallet_connect_message));
    return params;
  }
  params.set("psbt", request.psbt);
  if (!sign_inputs.isNull() && !sign_inputs.isUndefined()) params.set("signInputs", sign_inputs);
  params.set("broadcast", false);
  return params;
}

// `fields` holds the sender's window and the data's fields, read by wallet_bridge.pre.js.
void wallet_message(val fields) {
  auto request = wallet_request({text_of(fields["type"]), text_of(fields["requestId"]), text_of(fields["psbt"])});
  if (!request) return;
  PendingCall call{fields["source"], fields["frame"], fields["address"], fields["requestId"], request->action};
  val provider = val::module_property("velkorWalletProvider")();
  if (auto refusal = wallet_refusal(*request, !provider.isNull())) {
    post_failure(call, *refusal);
    return;
  }
  static int next_call = 0;
  int id = ++next_call;
  pending_calls().emplace(id, std::move(call));
  val::module_property("velkorWalletCall")(id, provider, std::string(wallet_method(request->action)),
                                           provider_params(*request, fields["signInputs"]));
}

// `outcome` is the provider's result when `ok`, else the failure's description.
void wallet_settled(int id, bool ok, val outcome) {
  auto it = pending_calls().find(id);
  if (it == pending_calls().end()) return;
  PendingCall call = std::move(it->second);
  pending_calls().erase(it);
  // Gone, or showing another inscription: dropped quietly.
  if (!val::module_property("velkorWalletStillShows")(call.frame, call.source, call.address).as<bool>()) return;
  if (!ok) {
    post_failure(call, wallet_failure(call.action, text_of(outcome).value_or("")));
    return;
  }
  val message = reply(call.action, call.request_id, true);
  message.set("result", outcome);
  val refused = post(call.source, message);
  // A result the browser cannot copy to the frame is answered as a failure, so the frame is not left waiting.
  if (!refused.isNull()) post_failure(call, wallet_failure(call.action, text_of(refused).value_or("")));
}

}  // namespace

EMSCRIPTEN_BINDINGS(velkor_wallet) {
  emscripten::function("velkorWalletMessage", &wallet_message);
  emscripten::function("velkorWalletSettled", &wallet_settled);
}

WalletBridge::WalletBridge() {
  static int next_listener = 0;
  listener_ = ++next_listener;
  val::module_property("velkorWalletListen")(listener_);
}

WalletBridge::~WalletBridge() { val::module_property("velkorWalletUnlisten")(listener_); }

}  // namespace velkor::viewer
