#include "win32/credential_manager_token_store.h"

// windows.h first: the other Windows headers build on it.
#include <windows.h>

#include <wincred.h>

#include <string>
#include <vector>

#include "win32/wide_text.h"

namespace velkor {
namespace {

using win32::utf8_from_wide;
using win32::wide_from_utf8;

// The largest secret since Windows 7; MinGW's header still has the older 512.
constexpr std::size_t max_secret_bytes = 5 * 512;

std::wstring target() { return wide_from_utf8(token_secret_name); }

Error failure(std::string_view step) {
  return Error{std::string(step) + " failed with Windows error " + std::to_string(GetLastError())};
}

// Secrets do not linger in freed memory.
void wipe(void* bytes, std::size_t size) { SecureZeroMemory(bytes, size); }

}  // namespace

ErrorOr<std::optional<BoundToken>> CredentialManagerTokenStore::read_bound() const {
  PCREDENTIALW found = nullptr;
  if (!CredReadW(target().c_str(), CRED_TYPE_GENERIC, 0, &found)) {
    if (GetLastError() == ERROR_NOT_FOUND) return std::optional<BoundToken>();
    return failure("CredReadW");
  }
  const char* secret = reinterpret_cast<const char*>(found->CredentialBlob);
  BoundToken bound{
      secret ? std::string(secret, found->CredentialBlobSize) : std::string(),
      found->Comment ? utf8_from_wide(found->Comment) : std::string(),
  };
  if (secret) wipe(found->CredentialBlob, found->CredentialBlobSize);
  CredFree(found);
  return std::optional<BoundToken>(std::move(bound));
}

Status CredentialManagerTokenStore::store_bound(const BoundToken& token) {
  // Checked here as well: Windows refuses a longer secret, but not every implementation of the API does.
  if (token.token.size() > max_secret_bytes) {
    return Error{"the token is longer than the Credential Manager keeps (" + std::to_string(max_secret_bytes) +
                 " bytes)"};
  }
  std::wstring name = target();
  std::wstring comment = wide_from_utf8(token.origin);
  std::wstring user = L"velkor";
  std::vector<BYTE> secret(token.token.begin(), token.token.end());
  CREDENTIALW credential{};
  credential.Type = CRED_TYPE_GENERIC;
  credential.TargetName = name.data();
  credential.Comment = comment.data();
  credential.CredentialBlobSize = static_cast<DWORD>(secret.size());
  credential.CredentialBlob = secret.data();
  credential.Persist = CRED_PERSIST_LOCAL_MACHINE;  // this user on this computer; never roams
  credential.UserName = user.data();
  bool written = CredWriteW(&credential, 0);
  Status result = written ? success() : Status(failure("CredWriteW"));
  wipe(secret.data(), secret.size());
  return result;
}

Status CredentialManagerTokenStore::remove() {
  if (CredDeleteW(target().c_str(), CRED_TYPE_GENERIC, 0) || GetLastError() == ERROR_NOT_FOUND) return success();
  return failure("CredDeleteW");
}

void CredentialManagerTokenStore::read(const TokenQuery& query, ReadDone done) {
  ErrorOr<std::optional<BoundToken>> stored = read_bound();
  if (!stored) return done(stored.error());
  if (!stored.value()) return done(std::optional<std::string>());
  BoundToken& found = *stored.value();
  const KeptToken kept[] = {{found.origin.empty() ? std::nullopt : std::optional<std::string>(found.origin)}};
  std::optional<TokenChoice> choice = choose_token(kept, query);
  if (!choice) return done(std::optional<std::string>());
  if (choice->bind) {
    // A token kept without a provider belongs from now on to the saved one that asked first.
    found.origin = query.origin;
    if (Status bound = store_bound(found); !bound) return done(bound.error());
  }
  done(std::optional<std::string>(std::move(found.token)));
}

void CredentialManagerTokenStore::store(std::optional<BoundToken> token, StoreDone done) {
  done(token ? store_bound(*token) : remove());
}

}  // namespace velkor
