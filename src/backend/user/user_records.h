// What crosses the wire between the game and the user service. Their text forms, for logs, leave tokens out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/wire/enums.h"
#include "backend/wire/text_form.h"
#include "backend/wire/wire.h"

namespace lorvane::backend {

// Plain numbers, not bits, and not interchangeable with LinkTypes: Google is 2 here but 1 there.
enum class LoginType { Guest = 1, Google = 2, Apple = 3, Facebook = 4 };
enum class LoginStatus { Ok = 1, InvalidToken = 2, UserNotFound = 3 };
enum class QuickLoginStatus { Ok = 1, Ko = 2, Error = 99 };

// One bit for each provider, so a player linked to Google and Facebook has 5, which EnumText
// writes as "Google, Facebook".
enum class LinkTypes { None = 0, Google = 1, Apple = 2, Facebook = 4 };
template <>
inline constexpr bool IsFlagSet<LinkTypes> = true;

// Success has a bit of its own, and a refusal can carry several reasons at once: 10 is Error with
// ShortnameIsTooLong. The bits from 2 to 32 have the same numbers in SetUserInfoError, so change
// both together.
enum class ProfileUpdateStatus {
  Success = 1,
  Error = 2,
  ShortnameIsBadBehaviour = 4,
  ShortnameIsTooLong = 8,
  PictureIsTooLong = 16,
  ShortnameIsTooShort = 32,
};
template <>
inline constexpr bool IsFlagSet<ProfileUpdateStatus> = true;

// A player's public profile.
struct UserInfo {
  std::string UserId;
  std::string Name;
  std::string Picture;
  // The name has been flagged as offensive.
  bool IsBadBehaviour = false;

  // The key is the user id alone; the game id plays no part in it.
  const std::string& GetCacheKey() const { return UserId; }
  // A key missing from the answer keeps the field's default, so a profile without "bb" reads as
  // not flagged.
  void Map(Wire& wire) { wire("uid", UserId)("n", Name)("p", Picture)("bb", IsBadBehaviour); }
  std::string ToString() const {
    return TextForm()("UserId", UserId)("Name", Name)("Picture", Picture)("IsBadBehaviour", IsBadBehaviour);
  }
};

struct UserTokenInfo {
  std::string UserToken;
  // Unix milliseconds; 0 for a token that allows no quick login.
  std::int64_t ExpirationTimestamp = 0;

  void Map(Wire& wire) { wire("ut", UserToken)("ets", ExpirationTimestamp); }
  std::string ToString() const { return TextForm()("ExpirationTimestamp", ExpirationTimestamp); }
};

struct LoginResponse {
  std::string UserId;
  std::string UserToken;

  void Map(Wire& wire) { wire("uid", UserId)("ut", UserToken); }
  std::string ToString() const { return TextForm()("UserId", UserId); }
};

// The answer to a Google, Apple or Facebook login.
struct ProviderLoginResponse : LoginResponse {
  // Apple only.
  std::string QuickToken;
  // Starts at 0, which is no LoginStatus, so an answer without "s" cannot pass for Ok.
  LoginStatus Status{};
  // The type is qualified because the member has the same name.
  backend::LinkTypes LinkTypes{};

  // Hides the base's Map instead of overriding it. Wire picks Map by the static type, so the
  // base's keys are handled only because of the explicit call here.
  void Map(Wire& wire) {
    LoginResponse::Map(wire);
    wire("qt", QuickToken)("s", Status)("lt", LinkTypes);
  }
  std::string ToString() const {
    return TextForm()("UserId", UserId)("Status", Status)("LinkTypes", LinkTypes);
  }
};

struct QuickLoginResponse {
  QuickLoginStatus Status{};
  std::string UserId;

  void Map(Wire& wire) { wire("s", Status)("uid", UserId); }
  std::string ToString() const { return TextForm()("Status", Status)("UserId", UserId); }
};

struct InitSessionResponse {
  bool HasAdminMessage = false;

  void Map(Wire& wire) { wire("ham", HasAdminMessage); }
  std::string ToString() const { return TextForm()("HasAdminMessage", HasAdminMessage); }
};

struct GetUserInfoResponse {
  UserInfo User;

  // An answer without "u" does not throw: it leaves User with an empty UserId.
  void Map(Wire& wire) { wire("u", User); }
  std::string ToString() const { return TextForm()("User", User); }
};

struct GetUsersInfoResponse {
  std::vector<UserInfo> Users;

  // The same key holds an array here and a single object in GetUserInfoResponse.
  void Map(Wire& wire) { wire("u", Users); }
  std::string ToString() const { return TextForm()("Users", Users); }
};

}  // namespace lorvane::backend
