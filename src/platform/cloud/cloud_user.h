// Who is signed in to the cloud, and the proof with which one signs in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lorvane::platform {

inline constexpr std::string_view GoogleProviderId = "google";
inline constexpr std::string_view FacebookProviderId = "facebook";
inline constexpr std::string_view AppleProviderId = "apple";

// An account at a sign-in provider.
struct CloudProviderInfo {
  std::string ProviderId;
  std::string DisplayName;

  bool operator==(const CloudProviderInfo&) const = default;
};

struct CloudUser {
  std::string UserId;
  // The cloud's own id; the provider that was used to sign in is in ProviderData.
  std::string ProviderId;
  std::string DisplayName;
  std::vector<CloudProviderInfo> ProviderData;

  // The provider through which the user signed in ("google", "apple", "facebook"), or else the cloud's own.
  std::string SignInProviderId() const {
    for (const CloudProviderInfo& provider : ProviderData) {
      if (!provider.ProviderId.empty() && provider.ProviderId != ProviderId) return provider.ProviderId;
    }
    return ProviderId;
  }

  bool operator==(const CloudUser&) const = default;
};

// Google gives an ID token, Facebook an access token, Apple both and a nonce. Never log one.
struct CloudCredential {
  std::string ProviderId;
  std::string IdToken;
  std::string AccessToken;
  std::string RawNonce;
};

}  // namespace lorvane::platform
