#include "backend/user/last_login.h"

#include "platform/preferences.h"

namespace lorvane::backend {

namespace {

constexpr std::string_view TypeKey = "_VANTOR_LEADERBOARD_CLIENT_BUNDLE_LAST_LOGIN_TYPE";
constexpr std::string_view LinksKey = "_VANTOR_LEADERBOARD_CLIENT_BUNDLE_LAST_LINK_TYPES";

}  // namespace

LastLogin::LastLogin(platform::IPreferences& preferences) : preferences_(preferences) {
  if (Type() < LoginType::Guest || Type() > LoginType::Facebook) Set(LoginType::Guest, Links());
}

LoginType LastLogin::Type() const {
  return static_cast<LoginType>(preferences_.GetInt(TypeKey, static_cast<int>(LoginType::Guest)));
}

LinkTypes LastLogin::Links() const { return static_cast<LinkTypes>(preferences_.GetInt(LinksKey)); }

void LastLogin::Set(LoginType type, LinkTypes links) {
  preferences_.SetInt(TypeKey, static_cast<int>(type));
  preferences_.SetInt(LinksKey, static_cast<int>(links));
  preferences_.Save();
}

}  // namespace lorvane::backend
