/*
 * Keeps one API token in the Secret Service through chains of asynchronous libsecret calls. A read
 * searches, lets choose_token pick among the unlocked items, and may write the provider's origin
 * to the chosen item before it answers. A store clears every item of the token's name first and
 * then saves the new token, if there is one. The state of a request is a heap object that travels
 * from callback to callback as user data. All requests share the store's cancellable, and once it
 * is cancelled the callbacks only release their state.
 */
#include "gtk/secret_service_token_store.h"

#include <libsecret/secret.h>

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace velkor {
namespace {

using gtk::error_ptr;
using gtk::g_object_ptr;

constexpr const char* name_attribute = "name";
// The provider's origin; items kept by earlier versions have none.
constexpr const char* origin_attribute = "origin";
constexpr const char* item_label = "Velkor UTXO Viewer API token";

// Static, so the address stays valid for calls that outlive the function starting them. The row
// with the null name ends the attribute list.
const SecretSchema* token_schema() {
  static const SecretSchema schema = {
      "io.velkor.utxoviewer.ApiToken",
      SECRET_SCHEMA_NONE,
      {{name_attribute, SECRET_SCHEMA_ATTRIBUTE_STRING},
       {origin_attribute, SECRET_SCHEMA_ATTRIBUTE_STRING},
       {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
  };
  return &schema;
}

using attributes_ptr = std::unique_ptr<GHashTable, gtk::ReleaseWith<g_hash_table_unref>>;
using value_ptr = std::unique_ptr<SecretValue, gtk::ReleaseWith<secret_value_unref>>;
void free_items(GList* items) { g_list_free_full(items, g_object_unref); }
using items_ptr = std::unique_ptr<GList, gtk::ReleaseWith<free_items>>;

// Leaves out the origin, so it matches the token's items of every provider and those without an
// origin.
attributes_ptr named(const std::string& name) {
  return attributes_ptr(secret_attributes_build(token_schema(), name_attribute, name.c_str(), nullptr));
}

attributes_ptr bound(const std::string& name, const std::string& origin) {
  return attributes_ptr(
      secret_attributes_build(token_schema(), name_attribute, name.c_str(), origin_attribute, origin.c_str(), nullptr));
}

// One call in flight; owns what its completion needs, and is released by it.
template <typename Done, typename Extra = std::monostate>
struct PendingCall {
  Done done;
  // A reference of its own, because the completion can run after the store is destroyed.
  g_object_ptr<GCancellable> cancellable;
  Extra extra{};

  // Asks the cancellable and not the call's error: a call that succeeded just before the store
  // went away reports no error, yet must not reach `done`.
  bool abandoned() const { return g_cancellable_is_cancelled(cancellable.get()); }
};

// Gives the call up to libsecret as a raw pointer. The completion must take it back with finish,
// exactly once, or it leaks.
template <typename Call>
gpointer start(Call call) {
  return std::make_unique<Call>(std::move(call)).release();
}

template <typename Call>
std::unique_ptr<Call> finish(gpointer data) {
  return std::unique_ptr<Call>(static_cast<Call*>(data));
}

bool is_cancelled(const GError* error) { return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED); }

// A read: the query, then the chosen item and its secret while its binding is written.
struct ReadState {
  TokenQuery query;
  g_object_ptr<SecretItem> item;
  value_ptr secret;
};
using PendingRead = PendingCall<TokenStore::ReadDone, ReadState>;
using PendingStore = PendingCall<TokenStore::StoreDone, std::optional<BoundToken>>;

// Empty both for a missing secret and for one that is not plain text.
std::optional<std::string> text_of(SecretValue* secret) {
  const gchar* text = secret ? secret_value_get_text(secret) : nullptr;
  return text ? std::optional<std::string>(text) : std::nullopt;
}

void binding_written(GObject* source, GAsyncResult* result, gpointer data) {
  auto call = finish<PendingRead>(data);
  GError* raw_error = nullptr;
  // The finish call is made only to collect the error so that it can be released; the outcome does
  // not change the answer.
  secret_item_set_attributes_finish(SECRET_ITEM(source), result, &raw_error);
  error_ptr error(raw_error);
  if (call->abandoned()) return;
  // The token is the saved provider's either way; a binding that could not be written is tried again next time.
  call->done(text_of(call->extra.secret.get()));
}

void searched(GObject*, GAsyncResult* result, gpointer data) {
  auto call = finish<PendingRead>(data);
  GError* raw_error = nullptr;
  items_ptr items(secret_service_search_finish(nullptr, result, &raw_error));
  error_ptr error(raw_error);
  if (call->abandoned()) return;
  // A cancellation while the store is alive, such as a dismissed prompt, is no failure: the list
  // is then empty and the choice is made among no items.
  if (error && !is_cancelled(error.get())) {
    call->done(Error{error->message});
    return;
  }
  // Items still locked (a dismissed prompt) carry no secret and count as absent.
  std::vector<SecretItem*> unlocked;
  // Runs parallel to `unlocked` and `kept`, so an index from choose_token fits all three. With a
  // locked item followed by two readable ones, the first readable one is index 0 in each.
  std::vector<value_ptr> secrets;
  std::vector<KeptToken> kept;
  for (GList* entry = items.get(); entry; entry = entry->next) {
    auto* item = static_cast<SecretItem*>(entry->data);
    value_ptr secret(secret_item_get_secret(item));
    if (!text_of(secret.get())) continue;
    attributes_ptr attributes(secret_item_get_attributes(item));
    // Null when the item has no origin, which choose_token sees as an empty optional.
    auto* origin = static_cast<const gchar*>(g_hash_table_lookup(attributes.get(), origin_attribute));
    unlocked.push_back(item);
    secrets.push_back(std::move(secret));
    kept.push_back({origin ? std::optional<std::string>(origin) : std::nullopt});
  }
  std::optional<TokenChoice> choice = choose_token(kept, call->extra.query);
  if (!choice) {
    // Having no suitable token is a successful read with an empty result, not an error.
    call->done(std::optional<std::string>{});
    return;
  }
  if (!choice->bind) {
    call->done(text_of(secrets[choice->index].get()));
    return;
  }
  SecretItem* item = unlocked[choice->index];
  // `items` drops its references when this function returns, so the call holds its own until the
  // binding is written.
  call->extra.item = gtk::retain(item);
  call->extra.secret = std::move(secrets[choice->index]);
  attributes_ptr attributes = bound(std::string(token_secret_name), call->extra.query.origin);
  // Fetched beforehand: arguments are evaluated in no fixed order, and call.release() could
  // otherwise empty `call` before it is read.
  GCancellable* cancellable = call->cancellable.get();
  secret_item_set_attributes(item, token_schema(), attributes.get(), cancellable, binding_written, call.release());
}

void store_finished(GAsyncResult* result, gpointer data, gboolean (*finish_call)(GAsyncResult*, GError**)) {
  auto call = finish<PendingStore>(data);
  GError* raw_error = nullptr;
  finish_call(result, &raw_error);
  error_ptr error(raw_error);
  if (call->abandoned()) return;
  call->done(error ? Status(Error{error->message}) : success());
}

void saved(GObject*, GAsyncResult* result, gpointer data) {
  store_finished(result, data, secret_password_store_finish);
}

// Every token kept so far is gone; a new one is then kept with its provider.
void cleared(GObject*, GAsyncResult* result, gpointer data) {
  auto call = finish<PendingStore>(data);
  GError* raw_error = nullptr;
  // Clearing a token that was never stored is a success: the result is the same.
  secret_password_clear_finish(result, &raw_error);
  error_ptr error(raw_error);
  if (call->abandoned()) return;
  // A failed clear ends the request before anything is saved. Without a new token, clearing was
  // the whole task.
  if (error || !call->extra) {
    call->done(error ? Status(Error{error->message}) : success());
    return;
  }
  // Moved into a local, so the token stays readable after `call` is released in the argument list
  // below.
  BoundToken token = std::move(*call->extra);
  call->extra.reset();
  attributes_ptr attributes = bound(std::string(token_secret_name), token.origin);
  GCancellable* cancellable = call->cancellable.get();
  secret_password_storev(token_schema(), attributes.get(), SECRET_COLLECTION_DEFAULT, item_label, token.token.c_str(),
                         cancellable, saved, call.release());
}

}  // namespace

SecretServiceTokenStore::SecretServiceTokenStore() : cancellable_(gtk::adopt(g_cancellable_new())) {}

// Only signals the cancellation; the pending completions run later and free their own state.
SecretServiceTokenStore::~SecretServiceTokenStore() { g_cancellable_cancel(cancellable_.get()); }

void SecretServiceTokenStore::read(const TokenQuery& query, ReadDone done) {
  attributes_ptr attributes = named(std::string(token_secret_name));
  // All matches are needed because choose_token compares them, and the secrets must be loaded for
  // secret_item_get_secret to return them.
  auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
  secret_service_search(
      nullptr, token_schema(), attributes.get(), flags, cancellable_.get(), searched,
      start(PendingRead{std::move(done), gtk::retain(cancellable_.get()), {query, nullptr, nullptr}}));
}

// An empty `token` just forgets what is kept. A token for a second provider replaces the first
// one's, since the clear ignores origins.
void SecretServiceTokenStore::store(std::optional<BoundToken> token, StoreDone done) {
  attributes_ptr attributes = named(std::string(token_secret_name));
  secret_password_clearv(token_schema(), attributes.get(), cancellable_.get(), cleared,
                         start(PendingStore{std::move(done), gtk::retain(cancellable_.get()), std::move(token)}));
}

}  // namespace velkor
