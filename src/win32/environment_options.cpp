/*
 * Implements the option objects that WebView2's loader reads through COM getters. Strings and
 * arrays go out as CoTaskMemAlloc memory the caller frees, and registrations go out with a
 * reference the caller releases; the setters keep copies or references of their own.
 * app_environment_options ties the two classes together by placing one scheme registration in the
 * options.
 */
#include "win32/environment_options.h"

#include <objbase.h>

#include "win32/co_task_text.h"

namespace velkor::win32 {
namespace {

// An empty text still yields an allocated string holding just the terminator, so a null copy can
// only mean that memory ran out.
HRESULT copy_out(const std::wstring& text, LPWSTR* out) {
  if (!out) return E_POINTER;
  *out = co_task_copy(text);
  return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT bool_out(BOOL value, BOOL* out) {
  if (!out) return E_POINTER;
  *out = value;
  return S_OK;
}

// A null string counts as empty, because building a std::wstring from a null pointer is undefined.
std::wstring text_or_empty(LPCWSTR value) { return value ? value : L""; }

// An array of `count` items the caller frees, items and array, with CoTaskMemFree (or Release).
template <typename Item>
Item* co_task_array(std::size_t count) {
  // An empty list still asks for one byte, so the callers can read a null result as out of memory.
  // Two pointers on 64-bit Windows take 2 * 8 = 16 bytes.
  return static_cast<Item*>(CoTaskMemAlloc(count ? count * sizeof(Item) : 1));
}

}  // namespace

CustomSchemeRegistration::CustomSchemeRegistration(std::wstring scheme, std::vector<std::wstring> allowed_origins)
    : ComObject({&IID_ICoreWebView2CustomSchemeRegistration}),
      scheme_(std::move(scheme)),
      allowed_origins_(std::move(allowed_origins)) {}

HRESULT CustomSchemeRegistration::get_SchemeName(LPWSTR* scheme_name) { return copy_out(scheme_, scheme_name); }
HRESULT CustomSchemeRegistration::get_TreatAsSecure(BOOL* treat_as_secure) {
  return bool_out(secure_, treat_as_secure);
}
HRESULT CustomSchemeRegistration::put_TreatAsSecure(BOOL value) {
  secure_ = value;
  return S_OK;
}
HRESULT CustomSchemeRegistration::get_HasAuthorityComponent(BOOL* has_authority) {
  return bool_out(has_authority_, has_authority);
}
HRESULT CustomSchemeRegistration::put_HasAuthorityComponent(BOOL value) {
  has_authority_ = value;
  return S_OK;
}

HRESULT CustomSchemeRegistration::GetAllowedOrigins(UINT32* count, LPWSTR** origins) {
  if (!count || !origins) return E_POINTER;
  *origins = co_task_array<LPWSTR>(allowed_origins_.size());
  if (!*origins) return E_OUTOFMEMORY;
  for (std::size_t i = 0; i < allowed_origins_.size(); ++i) (*origins)[i] = co_task_copy(allowed_origins_[i]);
  *count = static_cast<UINT32>(allowed_origins_.size());
  return S_OK;
}

HRESULT CustomSchemeRegistration::SetAllowedOrigins(UINT32 count, LPCWSTR* origins) {
  // A null array is accepted with a count of zero, which empties the list.
  if (count && !origins) return E_POINTER;
  // Each string is copied into a std::wstring, so the caller keeps ownership of its array and
  // texts.
  allowed_origins_.assign(origins, origins + count);
  return S_OK;
}

// The IIDs must follow the order of the base classes: QueryInterface pairs them by index, and a
// swap would hand out a pointer to the wrong interface.
EnvironmentOptions::EnvironmentOptions()
    : ComObject({&IID_ICoreWebView2EnvironmentOptions, &IID_ICoreWebView2EnvironmentOptions4}) {}

HRESULT EnvironmentOptions::get_AdditionalBrowserArguments(LPWSTR* value) {
  return copy_out(additional_arguments_, value);
}
HRESULT EnvironmentOptions::put_AdditionalBrowserArguments(LPCWSTR value) {
  additional_arguments_ = text_or_empty(value);
  return S_OK;
}
HRESULT EnvironmentOptions::get_Language(LPWSTR* value) { return copy_out(language_, value); }
HRESULT EnvironmentOptions::put_Language(LPCWSTR value) {
  language_ = text_or_empty(value);
  return S_OK;
}
HRESULT EnvironmentOptions::get_TargetCompatibleBrowserVersion(LPWSTR* value) {
  return copy_out(target_version_, value);
}
HRESULT EnvironmentOptions::put_TargetCompatibleBrowserVersion(LPCWSTR value) {
  target_version_ = text_or_empty(value);
  return S_OK;
}
HRESULT EnvironmentOptions::get_AllowSingleSignOnUsingOSPrimaryAccount(BOOL* allow) {
  return bool_out(single_sign_on_, allow);
}
HRESULT EnvironmentOptions::put_AllowSingleSignOnUsingOSPrimaryAccount(BOOL allow) {
  single_sign_on_ = allow;
  return S_OK;
}

HRESULT EnvironmentOptions::GetCustomSchemeRegistrations(UINT32* count,
                                                         ICoreWebView2CustomSchemeRegistration*** registrations) {
  if (!count || !registrations) return E_POINTER;
  *registrations = co_task_array<ICoreWebView2CustomSchemeRegistration*>(schemes_.size());
  if (!*registrations) return E_OUTOFMEMORY;
  for (std::size_t i = 0; i < schemes_.size(); ++i) {
    (*registrations)[i] = schemes_[i].get();
    // The caller releases each registration it receives, so each needs a reference beyond the one
    // held in `schemes_`.
    schemes_[i]->AddRef();
  }
  *count = static_cast<UINT32>(schemes_.size());
  return S_OK;
}

HRESULT EnvironmentOptions::SetCustomSchemeRegistrations(UINT32 count,
                                                         ICoreWebView2CustomSchemeRegistration** registrations) {
  if (count && !registrations) return E_POINTER;
  schemes_.clear();
  for (UINT32 i = 0; i < count; ++i) {
    // The array only lends its pointers; retaining adds the reference that ComPtr gives back when
    // the list is cleared or destroyed.
    schemes_.push_back(ComPtr<ICoreWebView2CustomSchemeRegistration>::retain(registrations[i]));
  }
  return S_OK;
}

ComPtr<EnvironmentOptions> app_environment_options(const std::wstring& scheme, const std::wstring& origin) {
  auto options = make_com_object<EnvironmentOptions>();
  auto registration = make_com_object<CustomSchemeRegistration>(scheme, std::vector<std::wstring>{origin});
  // Borrowed pointers, with no reference of their own. The registration starts with a count of 1,
  // SetCustomSchemeRegistrations raises it to 2, and the local ComPtr drops it back to 1 on
  // return, leaving the options as its holder.
  ICoreWebView2CustomSchemeRegistration* registrations[] = {registration.get()};
  options->SetCustomSchemeRegistrations(1, registrations);
  return options;
}

}  // namespace velkor::win32
