// The made-up token that the desktop's sign-in kits issue and the local cloud accepts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lorvane::desktop {

// It proves nothing: a local account has no password.
struct LocalToken {
  std::string Account;
  // Apple only: the hexadecimal SHA-256 of the raw nonce that must come with the token.
  std::string HashedNonce;

  std::string Encode() const;
  static std::optional<LocalToken> Decode(std::string_view text);
};

}  // namespace lorvane::desktop
