// The hand-written COM objects WebView2 is given: their references, their interfaces, and what the loader
// reads from the environment options.
#include "win32/com_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "win32/co_task_text.h"
#include "win32/environment_options.h"

namespace velkor::win32 {
namespace {

// A handler that owns `witness`: the handler is gone once the witness has expired.
ComPtr<ICoreWebView2ExecuteScriptCompletedHandler> handler_owning(const std::shared_ptr<int>& witness,
                                                                  std::vector<std::wstring>& results) {
  // The lambda copies witness but only refers to results, so the vector must outlive every
  // reference to the handler.
  return make_handler<ICoreWebView2ExecuteScriptCompletedHandler>(IID_ICoreWebView2ExecuteScriptCompletedHandler,
                                                                  [witness, &results](HRESULT result, LPCWSTR json) {
                                                                    results.push_back(json ? json : L"");
                                                                    return FAILED(result) ? E_FAIL : S_OK;
                                                                  });
}

TEST(ComObject, LivesAsLongAsItsLastReference) {
  auto witness = std::make_shared<int>(0);
  std::weak_ptr<int> watched = witness;
  std::vector<std::wstring> results;
  auto handler = handler_owning(witness, results);
  // From here on the handler's copy is the only strong reference, so watched expires exactly when
  // the handler is destroyed.
  witness.reset();
  ICoreWebView2ExecuteScriptCompletedHandler* raw = handler.get();

  // The handler starts with the one reference that the ComPtr holds, so AddRef answers 2 and
  // Release goes back to 1.
  EXPECT_EQ(raw->AddRef(), 2u);
  EXPECT_EQ(raw->Release(), 1u);
  {
    ComPtr<ICoreWebView2ExecuteScriptCompletedHandler> copy = handler;
    handler.reset();
    EXPECT_FALSE(watched.expired()) << "a copy still holds it";
    EXPECT_EQ(copy->Invoke(S_OK, L"true"), S_OK);
    // The callback's own result comes back from Invoke, and a null JSON text, as a failed script
    // may give, is recorded as an empty string.
    EXPECT_EQ(copy->Invoke(E_ABORT, nullptr), E_FAIL);
  }
  // The copy was the last reference, and leaving the block released it.
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(results, (std::vector<std::wstring>{L"true", L""}));
}

TEST(ComObject, AnswersForItsInterfacesOnly) {
  auto options = make_com_object<EnvironmentOptions>();
  struct Case {
    const IID* iid;
    bool known;
  };
  for (const Case& c :
       {Case{&IID_IUnknown, true}, Case{&IID_ICoreWebView2EnvironmentOptions, true},
        Case{&IID_ICoreWebView2EnvironmentOptions4, true}, Case{&IID_ICoreWebView2EnvironmentOptions2, false},
        Case{&IID_ICoreWebView2CustomSchemeRegistration, false}, Case{&IID_IStream, false}}) {
    // Starting from a pointer that is not null shows that a refused query writes null, as COM
    // demands, and does not just leave the variable alone.
    void* found = reinterpret_cast<void*>(1);
    HRESULT result = options->QueryInterface(*c.iid, &found);
    if (c.known) {
      EXPECT_EQ(result, S_OK);
      ASSERT_NE(found, nullptr);
      // Every COM interface begins with IUnknown, so the untyped pointer can be released through
      // it. The count goes from 2 to 1, which is the reference options still holds.
      EXPECT_EQ(static_cast<IUnknown*>(found)->Release(), 1u) << "the query took one reference";
    } else {
      EXPECT_EQ(result, E_NOINTERFACE);
      EXPECT_EQ(found, nullptr);
    }
  }
  EXPECT_EQ(options->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
}

TEST(ComObject, EveryInterfaceLeadsToTheSameObject) {
  auto options = make_com_object<EnvironmentOptions>();
  auto schemes = options.query<ICoreWebView2EnvironmentOptions4>(IID_ICoreWebView2EnvironmentOptions4);
  ASSERT_TRUE(schemes);
  auto back = schemes.query<ICoreWebView2EnvironmentOptions>(IID_ICoreWebView2EnvironmentOptions);
  // One object can have several interface pointers with different addresses, so the cast picks the
  // base that the query is expected to return.
  EXPECT_EQ(back.get(), static_cast<ICoreWebView2EnvironmentOptions*>(options.get()));
  // Only the IUnknown pointer has to be the same whichever interface is asked, and COM tells
  // objects apart by it.
  auto first = options.query<IUnknown>(IID_IUnknown);
  auto second = schemes.query<IUnknown>(IID_IUnknown);
  EXPECT_EQ(first.get(), second.get()) << "COM identity";
}

TEST(EnvironmentOptions, RegisterTheAppSchemeAsSecureWithAnAuthority) {
  auto options = app_environment_options(L"velkor", L"velkor://app");
  UINT32 count = 0;
  ICoreWebView2CustomSchemeRegistration** registrations = nullptr;
  ASSERT_EQ(options->GetCustomSchemeRegistrations(&count, &registrations), S_OK);
  ASSERT_EQ(count, 1u);
  // The caller receives the array and one reference in each slot. Adopting the reference takes it
  // over without counting it again, so the array can then be freed on its own.
  auto scheme = ComPtr<ICoreWebView2CustomSchemeRegistration>::adopt(registrations[0]);
  CoTaskMemFree(registrations);

  LPWSTR name = nullptr;
  ASSERT_EQ(scheme->get_SchemeName(&name), S_OK);
  EXPECT_EQ(take_co_task_text(name), "velkor");
  BOOL secure = FALSE, authority = FALSE;
  scheme->get_TreatAsSecure(&secure);
  scheme->get_HasAuthorityComponent(&authority);
  EXPECT_TRUE(secure);
  EXPECT_TRUE(authority);
  UINT32 origin_count = 0;
  LPWSTR* origins = nullptr;
  ASSERT_EQ(scheme->GetAllowedOrigins(&origin_count, &origins), S_OK);
  ASSERT_EQ(origin_count, 1u);
  // Each origin is a separate allocation from the array that lists them, so the text is taken
  // first and the array freed after it.
  EXPECT_EQ(take_co_task_text(origins[0]), "velkor://app");
  CoTaskMemFree(origins);
}

TEST(EnvironmentOptions, KeepWhatTheLoaderSetsAndHandOutCopies) {
  auto options = make_com_object<EnvironmentOptions>();
  LPWSTR version = nullptr;
  ASSERT_EQ(options->get_TargetCompatibleBrowserVersion(&version), S_OK);
  EXPECT_EQ(take_co_task_text(version), "131.0.2903.40");

  ASSERT_EQ(options->put_AdditionalBrowserArguments(L"--lang=de"), S_OK);
  LPWSTR first = nullptr, second = nullptr;
  // Both copies are fetched before either is taken, so equal pointers could only mean that the two
  // callers share one block.
  options->get_AdditionalBrowserArguments(&first);
  options->get_AdditionalBrowserArguments(&second);
  EXPECT_NE(first, second) << "each caller frees its own copy";
  EXPECT_EQ(take_co_task_text(first), "--lang=de");
  EXPECT_EQ(take_co_task_text(second), "--lang=de");
  // A null out pointer is answered with an error code instead of being written through.
  EXPECT_EQ(options->get_Language(nullptr), E_POINTER);

  // Registrations replaced by the loader are held, and the old ones let go.
  ASSERT_EQ(options->SetCustomSchemeRegistrations(0, nullptr), S_OK);
  // Starts at 1 so that the 0 expected below must have been written by the call.
  UINT32 count = 1;
  ICoreWebView2CustomSchemeRegistration** none = nullptr;
  ASSERT_EQ(options->GetCustomSchemeRegistrations(&count, &none), S_OK);
  EXPECT_EQ(count, 0u);
  // CoTaskMemFree accepts null, so this holds whether an empty list comes back as null or as an
  // allocated array.
  CoTaskMemFree(none);
}

}  // namespace
}  // namespace velkor::win32
