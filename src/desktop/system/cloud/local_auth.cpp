/*
 * Turns a provider's token into a signed-in user and remembers that user between runs. Verify
 * checks a credential, UserOf derives the user from provider and account, and ChangeUser stores
 * the user and tells the observers. Signing in, reauthenticating and deleting do their work inside
 * CloudCalls, a frame or more after the call, while SignOut acts at once. The session file holds
 * just the provider and the account.
 */
#include "desktop/system/cloud/local_auth.h"

#include "desktop/system/cloud/local_token.h"
#include "desktop/system/json_file.h"
#include "foundation/result_logging.h"

namespace lorvane::desktop {
namespace {

using platform::CloudCredential;
using platform::CloudError;
using platform::CloudUser;

constexpr std::string_view SessionFile = "cloud-session.json";
constexpr const char* OwnProviderId = "cloud";
constexpr std::size_t UserIdLength = 28;

}  // namespace

void LocalAuth::OnInjected() {
  const Json session = ReadJsonObjectOrEmpty(*files_, SessionFile);
  const std::string& provider = session["provider"].Text();
  const std::string& account = session["account"].Text();
  // A missing or incomplete session leaves nobody signed in.
  if (!provider.empty() && !account.empty()) user_ = UserOf(provider, account);
}

Task<CloudUser> LocalAuth::SignInAsync(CloudCredential credential) {
  return calls_->Run(CloudCall::SignIn, {{"provider", credential.ProviderId}}, [this, credential] {
    const CloudUser user = Verify(credential);
    const Json session = Json::Object{{"provider", credential.ProviderId}, {"account", user.DisplayName}};
    // Written before the user changes, so a failed write fails the sign-in and leaves the former
    // user in place.
    files_->Write(SessionFile, session.Dump());
    ChangeUser(user);
    return user;
  });
}

void LocalAuth::SignOut() {
  calls_->Record("sign-out");
  if (!user_) return;
  // A failed delete is only logged, and the user is signed out in memory all the same.
  LogIfException(Try([&] { files_->Delete(SessionFile); }));
  ChangeUser(std::nullopt);
}

Task<> LocalAuth::ReauthenticateAsync(CloudCredential credential) {
  return calls_->Run(CloudCall::Reauthenticate, {{"provider", credential.ProviderId}}, [this, credential] {
    // With nobody signed in, the empty user_ equals no user, so this throws too.
    if (user_ != Verify(credential)) throw CloudError("the credential is not the signed-in user's");
  });
}

Task<> LocalAuth::DeleteUserAsync() {
  // Holds the user of the moment of the call. If someone else has signed in by the time the work
  // runs, the check below fails and the new user is kept.
  return calls_->Run(CloudCall::DeleteUser, {}, [this, user = user_] {
    if (!user || user != user_) throw CloudError("the user is not signed in");
    files_->Delete(SessionFile);
    ChangeUser(std::nullopt);
  });
}

CloudUser LocalAuth::UserOf(const std::string& providerId, const std::string& account) const {
  // The first 28 of the hash's 64 hex digits, the same for the same account each time. The line
  // break keeps pairs apart that would otherwise join alike, such as "ab" with "c" and "a" with
  // "bc".
  return {.UserId = platform::ToHex(crypto_->Sha256(providerId + '\n' + account)).substr(0, UserIdLength),
          .ProviderId = OwnProviderId,
          .DisplayName = account,
          .ProviderData = {{.ProviderId = providerId, .DisplayName = account}}};
}

CloudUser LocalAuth::Verify(const CloudCredential& credential) const {
  // The ID token is preferred, and the access token is used only when there is none.
  const auto token =
      LocalToken::Decode(credential.IdToken.empty() ? credential.AccessToken : credential.IdToken);
  if (!token || credential.ProviderId.empty()) throw CloudError("the credential is not valid");
  // Apple's token carries the hash of the nonce and the credential the raw one, so the raw one is
  // hashed before they are compared.
  if (credential.ProviderId == platform::AppleProviderId &&
      token->HashedNonce != platform::ToHex(crypto_->Sha256(credential.RawNonce))) {
    throw CloudError("the nonce does not match the token");
  }
  return UserOf(credential.ProviderId, token->Account);
}

void LocalAuth::ChangeUser(std::optional<CloudUser> user) {
  // Set before the notice, so that observers who read CurrentUser find the new state.
  user_ = std::move(user);
  stateChanged_.OnNext();
}

}  // namespace lorvane::desktop
