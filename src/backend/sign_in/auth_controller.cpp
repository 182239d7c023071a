/*
 * Signs the player in to the cloud through Google, Apple or Facebook, and deletes the account.
 * Both flows get their credential from GetCredential, which hides how the providers differ.
 * Deletion asks the player to sign in again first, then removes the cloud data, the local files,
 * the cloud user and finally the provider's session, each step starting only after the one before
 * has succeeded. Saving is suspended around the removals so that the running game does not write
 * the profile back.
 */
#include "backend/sign_in/auth_controller.h"

#include <fmt/format.h>

#include "backend/cloud_save/cloud_save_controller.h"
#include "backend/sign_in/apple_cloud_sign_in_controller.h"
#include "backend/sign_in/login_marker.h"
#include "data/profile/user_data.h"
#include "engine/core/log.h"
#include "foundation/scene_loading/scene_loader_stream.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/files.h"
#include "platform/sign_in_kits.h"

namespace lorvane::backend {

namespace {

using platform::CloudCredential;
using platform::CloudUser;

constexpr int StartUpScene = 0;

// Gives nothing for a user whose provider is none of the three, for whom no fresh credential can
// be asked.
std::optional<SignInProvider> ProviderOf(const CloudUser& user) {
  const std::string id = user.SignInProviderId();
  if (id == platform::GoogleProviderId) return SignInProvider::Google;
  if (id == platform::AppleProviderId) return SignInProvider::Apple;
  if (id == platform::FacebookProviderId) return SignInProvider::Facebook;
  return std::nullopt;
}

// Says in the log why a call to the cloud did not complete.
template <class T>
Task<T> Logged(std::string_view step, Task<T> call) try {
  co_return co_await std::move(call);
} catch (const OperationCanceled&) {
  // Cancellation has its own handler, ahead of the general one, so the log tells it from an error.
  // Both rethrow, so the caller sees the same outcome as without the wrapper.
  log::Error("{} was canceled.", step);
  throw;
} catch (const std::exception& error) {
  log::Error("{} encountered an error: {}", step, error.what());
  throw;
}

// Turns a provider's error into a runtime_error with label and code in its text. Being noreturn,
// it lets the catch blocks that call it end without returning a credential.
[[noreturn]] void FailAtProvider(std::string_view label, const platform::SignInError& error) {
  log::Error("{} login failed", label);
  throw std::runtime_error(fmt::format("{} failed with code {}, desc {}", label, error.Code(), error.what()));
}

}  // namespace

void AuthController::InitializeController() {
  if (userData_->Connected()) log::Info("{}: Connected", Tag());
}

// Facebook is always offered; Google and Apple depend on what their kits say.
bool AuthController::IsAvailable(SignInProvider provider) const {
  if (provider == SignInProvider::Google) return google_->IsAvailable();
  return provider == SignInProvider::Facebook || apple_->IsSupported();
}

Task<CloudUser> AuthController::AskSignIn(SignInProvider provider) {
  const CloudCredential credential = co_await GetCredential(provider);
  if (provider == SignInProvider::Facebook) log::Info("Facebook login SignInWithFacebookCredentialAsync");
  co_return co_await Logged("LogWithCredential", auth_->SignInAsync(credential));
}

void AuthController::Restart() { sceneLoader_->LoadScene({.idx = StartUpScene}); }

Task<CloudCredential> AuthController::GetCredential(SignInProvider provider) {
  if (provider == SignInProvider::Google) return GetGoogleCredential();
  return provider == SignInProvider::Apple ? GetAppleCredential() : GetFacebookCredential();
}

Task<CloudCredential> AuthController::GetGoogleCredential() try {
  const std::string idToken = co_await google_->SignInAsync();
  log::Info("SignInWithGoogleCredentialAsync");
  co_return {.ProviderId = std::string(platform::GoogleProviderId), .IdToken = idToken};
} catch (const platform::SignInError& error) {
  FailAtProvider("Google", error);
}

Task<CloudCredential> AuthController::GetAppleCredential() try {
  const CloudCredential credential = co_await appleSignIn_->SignIn();
  log::Info("SignInWithAppleCredentialAsync");
  co_return credential;
} catch (const platform::SignInError& error) {
  FailAtProvider("Apple", error);
}

Task<CloudCredential> AuthController::GetFacebookCredential() {
  // A session left from before would make the IsLoggedIn check after the dialog succeed whatever
  // the player did there.
  if (facebook_->IsLoggedIn()) facebook_->LogOut();
  if (!facebook_->IsInitialized()) co_await facebook_->InitializeAsync();
  log::Info("Facebook Login");
  const auto result = co_await facebook_->LogInAsync({"public_profile", "email"});
  log::Info("Login result: cancelled={} error={}", result.Cancelled, result.Error);

  if (result.Cancelled) {
    log::Warning("Facebook login cancelled");
    throw OperationCanceled();
  }
  // The session decides, not the error text: once logged in, the credential is returned even if
  // the result also carries an error.
  if (facebook_->IsLoggedIn()) {
    co_return {.ProviderId = std::string(platform::FacebookProviderId), .AccessToken = result.AccessToken};
  }
  // With no error text there is nothing to tell the player, so this ends like a cancellation.
  if (result.Error.empty()) {
    log::Error("Facebook login not cancelled, not logged in, no error, treat as cancelled");
    throw OperationCanceled();
  }
  log::Error("Facebook login failed");
  throw std::runtime_error(result.Error);
}

Task<> AuthController::DeleteAccount() {
  // Without a cloud connection there is only the local profile to remove.
  if (!userData_->Connected()) co_return DeleteLocalFiles();

  const std::optional<CloudUser> user = auth_->CurrentUser();
  if (!user) throw std::runtime_error("There is no cloud user to delete");
  const std::optional<SignInProvider> provider = ProviderOf(*user);
  if (provider) {
    const CloudCredential credential = co_await GetCredential(*provider);
    // Comes before anything is deleted, so a player who cancels the sign-in or fails it keeps both
    // the cloud data and the local files.
    co_await Logged("ReauthenticateAsync", auth_->ReauthenticateAsync(credential));
    co_await DeleteData(*user);
  } else {
    log::Error("Unknown providerId {}", user->ProviderId);
  }
  DeleteLocalFiles();
  co_await DeleteUser();
  // Reached only once the cloud user is gone, so a failed deletion leaves the provider's session
  // as it is.
  if (provider) ForgetAtProvider(*provider);
}

Task<> AuthController::DeleteData(CloudUser user) {
  // The game plays on meanwhile, and a save would bring the document back.
  userData_->SetSavingSuspended(true);
  // Lifts the suspension when the coroutine's scope ends, by exception too, so a failed deletion
  // lets the game save again. It holds the profile by shared pointer, so the profile is still
  // there at that moment.
  const Subscription resume([profile = userData_.Shared()] { profile->SetSavingSuspended(false); });
  co_await Logged("DeleteData", cloudSave_->DeleteData(user));
}

void AuthController::DeleteLocalFiles() {
  files_->Delete(data::UserData::GetPath(*files_, true));
  files_->Delete(data::UserData::GetPath(*files_, false));
  // Nothing here lifts this again: the profile is still in memory, and a later save would recreate
  // the files just deleted.
  userData_->SetSavingSuspended(true);
  loginMarker_->Clear();
}

Task<> AuthController::DeleteUser() try {
  co_await Logged("DeleteAccount", auth_->DeleteUserAsync());
} catch (const OperationCanceled&) {
  // Callers take a cancellation to mean that nothing has changed, and would play on without saving.
  Restart();
  throw;
}

// Apple has no step here. Facebook is logged out only if a session exists.
void AuthController::ForgetAtProvider(SignInProvider provider) {
  if (provider == SignInProvider::Google) google_->Revoke();
  if (provider == SignInProvider::Facebook && facebook_->IsLoggedIn()) facebook_->LogOut();
}

}  // namespace lorvane::backend
