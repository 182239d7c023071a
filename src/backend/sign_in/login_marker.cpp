/*
 * Keeps small sign-in facts in the device's preferences, which both writing paths flush before
 * they return. Save without a user only sets the method to 0, so the ids stay readable after a
 * start-up with nobody signed in. The pending choice has its own key, which Save and Clear leave
 * alone.
 */
#include "backend/sign_in/login_marker.h"

#include "platform/preferences.h"

namespace lorvane::backend {

namespace {

constexpr std::string_view MethodKey = "lmc";
constexpr std::string_view UserKey = "fid";
constexpr std::string_view ProviderKey = "fpid";
constexpr std::string_view ChoiceKey = "lcp";

}  // namespace

int LoginMarker::LastMethod() const { return preferences_.GetInt(MethodKey, -1); }

std::string LoginMarker::CloudUserId() const { return preferences_.GetString(UserKey); }

std::string LoginMarker::ProviderId() const { return preferences_.GetString(ProviderKey); }

void LoginMarker::Save(const std::optional<platform::CloudUser>& user) {
  preferences_.SetInt(MethodKey, user ? 1 : 0);
  if (user) {
    preferences_.SetString(UserKey, user->UserId);
    preferences_.SetString(ProviderKey, GetSignInProviderId(*user));
  }
  preferences_.Save();
}

bool LoginMarker::IsChoicePending() const { return preferences_.GetInt(ChoiceKey) == 1; }

void LoginMarker::SetChoicePending(bool pending) {
  if (pending) {
    preferences_.SetInt(ChoiceKey, 1);
  } else {
    preferences_.DeleteKey(ChoiceKey);
  }
  preferences_.Save();
}

// Removes the ids first, because Save(std::nullopt) would leave them. LastMethod then reads 0, not
// -1.
void LoginMarker::Clear() {
  preferences_.DeleteKey(UserKey);
  preferences_.DeleteKey(ProviderKey);
  Save(std::nullopt);
}

}  // namespace lorvane::backend
