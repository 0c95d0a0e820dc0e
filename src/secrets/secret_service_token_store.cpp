#include "secrets/secret_service_token_store.h"

#include <libsecret/secret.h>

#include <memory>
#include <string>
#include <utility>

namespace velkor {
namespace {

using gtk::error_ptr;
using gtk::g_object_ptr;

constexpr const char* name_attribute = "name";
constexpr const char* item_label = "Velkor UTXO Viewer API token";

const SecretSchema* token_schema() {
  static const SecretSchema schema = {
      "io.velkor.utxoviewer.ApiToken",
      SECRET_SCHEMA_NONE,
      {{name_attribute, SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
  };
  return &schema;
}

// One call in flight; owns what its completion needs, and is released by it.
template <typename Done>
struct PendingCall {
  Done done;
  g_object_ptr<GCancellable> cancellable;

  bool abandoned() const { return g_cancellable_is_cancelled(cancellable.get()); }
};

template <typename Done>
gpointer start(Done done, GCancellable* cancellable) {
  auto call = std::make_unique<PendingCall<Done>>(PendingCall<Done>{std::move(done), gtk::retain(cancellable)});
  return call.release();
}

template <typename Done>
std::unique_ptr<PendingCall<Done>> finish(gpointer data) {
  return std::unique_ptr<PendingCall<Done>>(static_cast<PendingCall<Done>*>(data));
}

bool is_cancelled(const GError* error) { return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED); }

// Wipes the secret's memory as it releases it.
using secret_ptr = std::unique_ptr<gchar, gtk::ReleaseWith<secret_password_free>>;

void read_finished(GObject*, GAsyncResult* result, gpointer data) {
  auto call = finish<TokenStore::ReadDone>(data);
  GError* raw_error = nullptr;
  secret_ptr secret(secret_password_lookup_finish(result, &raw_error));
  error_ptr error(raw_error);
  if (call->abandoned()) return;
  if (error && !is_cancelled(error.get())) {
    call->done(Error{error->message});
    return;
  }
  if (!secret) {
    call->done(std::optional<std::string>{});
    return;
  }
  call->done(std::optional<std::string>(std::string(secret.get())));
}

void store_finished(GObject*, GAsyncResult* result, gpointer data, gboolean (*finish_call)(GAsyncResult*, GError**)) {
  auto call = finish<TokenStore::StoreDone>(data);
  GError* raw_error = nullptr;
  finish_call(result, &raw_error);
  error_ptr error(raw_error);
  if (call->abandoned()) return;
  call->done(error ? Status(Error{error->message}) : success());
}

void saved(GObject* source, GAsyncResult* result, gpointer data) {
  store_finished(source, result, data, secret_password_store_finish);
}

void cleared(GObject* source, GAsyncResult* result, gpointer data) {
  // Clearing a token that was never stored is a success: the result is the same.
  store_finished(source, result, data, secret_password_clear_finish);
}

}  // namespace

SecretServiceTokenStore::SecretServiceTokenStore() : cancellable_(gtk::adopt(g_cancellable_new())) {}

SecretServiceTokenStore::~SecretServiceTokenStore() { g_cancellable_cancel(cancellable_.get()); }

void SecretServiceTokenStore::read(ReadDone done) {
  std::string name(token_secret_name);
  secret_password_lookup(token_schema(), cancellable_.get(), read_finished, start(std::move(done), cancellable_.get()),
                         name_attribute, name.c_str(), nullptr);
}

void SecretServiceTokenStore::store(std::optional<std::string> token, StoreDone done) {
  std::string name(token_secret_name);
  gpointer call = start(std::move(done), cancellable_.get());
  if (token) {
    secret_password_store(token_schema(), SECRET_COLLECTION_DEFAULT, item_label, token->c_str(), cancellable_.get(),
                          saved, call, name_attribute, name.c_str(), nullptr);
  } else {
    secret_password_clear(token_schema(), cancellable_.get(), cleared, call, name_attribute, name.c_str(), nullptr);
  }
}

}  // namespace velkor
