// Signing in to the cloud with a provider's account, and deleting the player's account.
#pragma once

#include <string_view>

#include "engine/core/task.h"
#include "foundation/abstract_controller.h"
#include "platform/cloud/cloud_user.h"

namespace lorvane::platform {
class IAppleSignIn;
class ICloudAuth;
class IFacebookSignIn;
class IFiles;
class IGoogleSignIn;
}  // namespace lorvane::platform

namespace lorvane::inline foundation {
class ISceneLoaderStream;
}

namespace lorvane::data {
class UserData;
}

namespace lorvane::backend {

class AppleCloudSignInController;
class CloudSaveController;
class LoginMarker;

enum class SignInProvider { Google, Apple, Facebook };

// A request that is cancelled, by the player or by the cloud, throws OperationCanceled; one that fails throws
// its error. Both have been logged by then. Keep the task in a scope of the game scene.
class AuthController final : public AbstractController<AuthController> {
 public:
  // The remote switch of all sign-in.
  static constexpr std::string_view AuthenticationEnable = "authentication_enabled";

  // Whether this device can sign in with the provider.
  bool IsAvailable(SignInProvider provider) const;
  // Changes nothing but who is signed in: what becomes of the profile is the caller's decision.
  Task<platform::CloudUser> AskSignIn(SignInProvider provider);

  // From the moment that the profile's files are gone it is never saved again, so the caller must Restart
  // after a success or a failure.
  Task<> DeleteAccount();

  // Goes back to start-up, which chooses the profile anew. The scene ends after this frame.
  void Restart();

 private:
  void InitializeController() override;

  Task<platform::CloudCredential> GetCredential(SignInProvider provider);
  Task<platform::CloudCredential> GetGoogleCredential();
  Task<platform::CloudCredential> GetAppleCredential();
  Task<platform::CloudCredential> GetFacebookCredential();

  Task<> DeleteData(platform::CloudUser user);
  void DeleteLocalFiles();
  Task<> DeleteUser();
  void ForgetAtProvider(SignInProvider provider);

  Inject<data::UserData> userData_{*this};
  Inject<CloudSaveController> cloudSave_{*this};
  Inject<LoginMarker> loginMarker_{*this};
  Inject<AppleCloudSignInController> appleSignIn_{*this};
  Inject<ISceneLoaderStream> sceneLoader_{*this};
  Inject<platform::ICloudAuth> auth_{*this};
  Inject<platform::IGoogleSignIn> google_{*this};
  Inject<platform::IAppleSignIn> apple_{*this};
  Inject<platform::IFacebookSignIn> facebook_{*this};
  Inject<platform::IFiles> files_{*this};
};

}  // namespace lorvane::backend
