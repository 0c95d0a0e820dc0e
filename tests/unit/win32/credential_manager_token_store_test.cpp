// The token store against the real Credential Manager of the test's Wine prefix.
#include "win32/credential_manager_token_store.h"

// windows.h first: the other Windows headers build on it.
#include <windows.h>

#include <wincred.h>

#include <gtest/gtest.h>

#include <string>

namespace velkor {
namespace {

// Every test works on the same stored credential, so it is removed before and after each one, and
// two of these tests must not run at once for the same user. Removing has to succeed when nothing
// is stored, or the first SetUp would fail.
class CredentialManagerStore : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(store.remove()); }
  void TearDown() override { EXPECT_TRUE(store.remove()); }

  // Turns the callback form of read into a plain return value. The callback writes to locals by
  // reference, so the store must answer before read returns, which the check of answered enforces.
  // A failed read fails the test and returns none.
  std::optional<std::string> read_through_seam(const TokenQuery& query) {
    std::optional<std::string> token;
    bool answered = false;
    store.read(query, [&](ErrorOr<std::optional<std::string>> read) {
      answered = true;
      ASSERT_TRUE(read) << read.error().message;
      token = read.value();
    });
    EXPECT_TRUE(answered);
    return token;
  }

  // The same for storing, where no token means deleting the stored one.
  void store_through_seam(std::optional<BoundToken> token) {
    bool answered = false;
    store.store(std::move(token), [&](Status stored) {
      answered = true;
      EXPECT_TRUE(stored) << stored.error().message;
    });
    EXPECT_TRUE(answered);
  }

  CredentialManagerTokenStore store;
};

TEST_F(CredentialManagerStore, NothingStoredReadsAsNone) {
  EXPECT_EQ(read_through_seam({"https://a.example", true}), std::nullopt);
  auto bound = store.read_bound();
  ASSERT_TRUE(bound) << bound.error().message;
  EXPECT_EQ(bound.value(), std::nullopt);
  EXPECT_TRUE(store.remove());  // removing what is not there
}

TEST_F(CredentialManagerStore, KeepsTheTokenAsAGenericCredentialOfTheUser) {
  // The cases cover quotes and spaces, text outside ASCII with one character that takes two UTF-16
  // units, and a token of the greatest length that has no provider.
  const BoundToken cases[] = {
      {"secret-token", "https://api.example.org"},
      {"with spaces and \"quotes\"", "http://127.0.0.1:8787"},
      {"Ünïcödé ✓ 𝔘", "https://xn--bcher-kva.example"},
      {std::string(2560, 't'), ""},  // the Credential Manager's largest secret
  };
  for (const BoundToken& token : cases) {
    ASSERT_TRUE(store.store_bound(token));
    auto read = store.read_bound();
    ASSERT_TRUE(read) << read.error().message;
    // Compares the provider along with the token, so the binding has to survive the round trip
    // too.
    EXPECT_EQ(read.value(), token);

    // What other programs (and the Credential Manager's own window) see under the token's name.
    PCREDENTIALW found = nullptr;
    ASSERT_TRUE(CredReadW(L"velkor:viewer-api-token", CRED_TYPE_GENERIC, 0, &found));
    // The blob is the token's own bytes with no ending zero and no UTF-16 form, so a token of 2560
    // bytes just fits.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(found->CredentialBlob), found->CredentialBlobSize),
              token.token);
    EXPECT_EQ(found->Persist, static_cast<DWORD>(CRED_PERSIST_LOCAL_MACHINE));
    CredFree(found);
  }
}

TEST_F(CredentialManagerStore, StoringReplacesAndStoringNoneDeletes) {
  store_through_seam(BoundToken{"first", "https://a.example"});
  store_through_seam(BoundToken{"second", "https://b.example"});
  // There is one credential in all, not one for each provider, so the second token also ends what
  // the first provider could read.
  EXPECT_EQ(read_through_seam({"https://b.example", true}), "second");
  EXPECT_EQ(read_through_seam({"https://a.example", true}), std::nullopt);
  store_through_seam(std::nullopt);
  EXPECT_EQ(read_through_seam({"https://b.example", true}), std::nullopt);
  PCREDENTIALW found = nullptr;
  EXPECT_FALSE(CredReadW(L"velkor:viewer-api-token", CRED_TYPE_GENERIC, 0, &found));
  // Tells a credential that is gone from one that could not be read for another reason.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_FOUND));
  store_through_seam(std::nullopt);  // again: nothing to delete is no failure
}

TEST_F(CredentialManagerStore, ATokenGoesOnlyToTheProviderItWasStoredFor) {
  ASSERT_TRUE(store.store_bound({"for-a", "https://a.example"}));
  struct Case {
    std::string asking;
    std::optional<std::string> answer;
  };
  // The whole origin must match: another host, http in place of https, or an added port each gets
  // none, and so does an empty provider.
  const Case cases[] = {
      {"https://a.example", "for-a"},
      {"https://b.example", std::nullopt},
      {"http://a.example", std::nullopt},
      {"https://a.example:8443", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read_through_seam({c.asking, true}), c.answer) << c.asking;
  }
}

TEST_F(CredentialManagerStore, ATokenKeptForNoProviderIsBoundToTheSavedOneThatAsksFirst) {
  ASSERT_TRUE(store.store_bound({"unbound", ""}));
  // The flag says whether the asking provider is a saved one. With false the token is withheld and
  // also stays unbound, or the next read would get none.
  EXPECT_EQ(read_through_seam({"https://run.example", false}), std::nullopt);  // a provider of this run only
  EXPECT_EQ(read_through_seam({"https://a.example", true}), "unbound");
  // The read itself stored the binding, so from now on the token answers to a.example alone.
  EXPECT_EQ(store.read_bound().value(), (BoundToken{"unbound", "https://a.example"}));
  EXPECT_EQ(read_through_seam({"https://b.example", true}), std::nullopt);
}

TEST_F(CredentialManagerStore, ATokenTooLargeForTheStoreIsAFailureAndKeepsTheOldOne) {
  ASSERT_TRUE(store.store_bound({"kept", "https://a.example"}));
  // One byte over the limit. The failure names the limit, and the earlier token must still be
  // readable afterwards.
  Status stored = store.store_bound({std::string(2561, 't'), "https://a.example"});
  ASSERT_FALSE(stored);
  EXPECT_NE(stored.error().message.find("2560 bytes"), std::string::npos);
  EXPECT_EQ(read_through_seam({"https://a.example", true}), "kept");
}

}  // namespace
}  // namespace velkor
