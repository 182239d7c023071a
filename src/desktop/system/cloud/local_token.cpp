/*
 * Turns a token into JSON text and back; both directions rely on the account coming first and the
 * hashed nonce second.
 */
#include "desktop/system/cloud/local_token.h"

#include "engine/core/json.h"

namespace lorvane::desktop {

std::string LocalToken::Encode() const { return Json(Json::Array{Account, HashedNonce}).Dump(); }

std::optional<LocalToken> LocalToken::Decode(std::string_view text) {
  const Json fields = Json::TryParse(text).value_or(Json());
  // Only the account is required.
  if (fields[0].Text().empty()) return std::nullopt;
  return LocalToken{.Account = fields[0].Text(), .HashedNonce = fields[1].Text()};
}

}  // namespace lorvane::desktop
