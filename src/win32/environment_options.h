#pragma once
// The options WebView2's environment is created with, as the COM objects its loader asks for: the app's
// scheme registered so that its origin is secure, has an authority ("velkor://app") and may load from itself.

#include <windows.h>

#include <WebView2.h>

#include <string>
#include <vector>

#include "win32/com_object.h"

namespace velkor::win32 {

// The runtime version this build's SDK was made for; older runtimes are refused by the loader.
inline constexpr const wchar_t* target_runtime_version = L"131.0.2903.40";

class CustomSchemeRegistration final : public ComObject<ICoreWebView2CustomSchemeRegistration> {
 public:
  CustomSchemeRegistration(std::wstring scheme, std::vector<std::wstring> allowed_origins);

  HRESULT STDMETHODCALLTYPE get_SchemeName(LPWSTR* scheme_name) override;
  HRESULT STDMETHODCALLTYPE get_TreatAsSecure(BOOL* treat_as_secure) override;
  HRESULT STDMETHODCALLTYPE put_TreatAsSecure(BOOL value) override;
  HRESULT STDMETHODCALLTYPE GetAllowedOrigins(UINT32* count, LPWSTR** origins) override;
  HRESULT STDMETHODCALLTYPE SetAllowedOrigins(UINT32 count, LPCWSTR* origins) override;
  HRESULT STDMETHODCALLTYPE get_HasAuthorityComponent(BOOL* has_authority) override;
  HRESULT STDMETHODCALLTYPE put_HasAuthorityComponent(BOOL value) override;

 private:
  std::wstring scheme_;
  std::vector<std::wstring> allowed_origins_;
  BOOL secure_ = TRUE;
  BOOL has_authority_ = TRUE;
};

class EnvironmentOptions final : public ComObject<ICoreWebView2EnvironmentOptions, ICoreWebView2EnvironmentOptions4> {
 public:
  EnvironmentOptions();

  HRESULT STDMETHODCALLTYPE get_AdditionalBrowserArguments(LPWSTR* value) override;
  HRESULT STDMETHODCALLTYPE put_AdditionalBrowserArguments(LPCWSTR value) override;
  HRESULT STDMETHODCALLTYPE get_Language(LPWSTR* value) override;
  HRESULT STDMETHODCALLTYPE put_Language(LPCWSTR value) override;
  HRESULT STDMETHODCALLTYPE get_TargetCompatibleBrowserVersion(LPWSTR* value) override;
  HRESULT STDMETHODCALLTYPE put_TargetCompatibleBrowserVersion(LPCWSTR value) override;
  HRESULT STDMETHODCALLTYPE get_AllowSingleSignOnUsingOSPrimaryAccount(BOOL* allow) override;
  HRESULT STDMETHODCALLTYPE put_AllowSingleSignOnUsingOSPrimaryAccount(BOOL allow) override;

  HRESULT STDMETHODCALLTYPE
  GetCustomSchemeRegistrations(UINT32* count, ICoreWebView2CustomSchemeRegistration*** registrations) override;
  HRESULT STDMETHODCALLTYPE
  SetCustomSchemeRegistrations(UINT32 count, ICoreWebView2CustomSchemeRegistration** registrations) override;

 private:
  std::wstring additional_arguments_;
  std::wstring language_;
  std::wstring target_version_ = target_runtime_version;
  BOOL single_sign_on_ = FALSE;
  std::vector<ComPtr<ICoreWebView2CustomSchemeRegistration>> schemes_;
};

// The options for the app's origin: its scheme secure, with an authority, allowed to request from itself.
ComPtr<EnvironmentOptions> app_environment_options(const std::wstring& scheme, const std::wstring& origin);

}  // namespace velkor::win32
