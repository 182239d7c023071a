// Gets the profile, the words and the levels ready behind the loading bar, then loads the game scene.
#pragma once

#include <memory>
#include <optional>

#include "data/words/language.h"
#include "engine/core/task.h"
#include "foundation/abstract_controller.h"
#include "platform/cloud/cloud_user.h"

namespace lorvane::inline engine {
class AppLifecycle;
class Container;
class Localization;
}  // namespace lorvane::inline engine
namespace lorvane::inline foundation {
class ICloudAuthUserStream;
class IRemoteConfigStream;
class ISceneLoaderStream;
}  // namespace lorvane::inline foundation
namespace lorvane::platform {
class ICrashReporter;
}
namespace lorvane::data {
class UserData;
}
namespace lorvane::contracts {
class IStartupCompletedSubject;
class UserChangedStream;
}  // namespace lorvane::contracts
namespace lorvane::native {
class CoreServices;
}
namespace lorvane::backend {
class CrossPromoService;
}

namespace lorvane::engagement {
class LaunchUpdateCheck;
}

namespace lorvane::shell {

class ProfileChooser;
struct LoadingScreen;

// What start-up does only once, however often the game restarts. It belongs to the root container.
struct LaunchState {
  bool CrossPromoRequested = false;
};

// It runs again after a change of language or of account, and then replaces what it bound in the root.
class StartUpController final : public AbstractController<StartUpController> {
 private:
  using Profile = std::shared_ptr<data::UserData>;

  void InitializeController() override;

  Task<> StartOrApologise();
  Task<> StartupFlow();
  Task<std::optional<platform::CloudUser>> FirstCloudUser();
  Task<data::Language> PrepareUserData(Profile profile);
  Task<> LoadCorpus(data::Language language);
  Task<> CreateLocalizedResourcesAsync(data::Language language);
  void RequestCrossPromo(const data::UserData& profile);
  Container& Root() const;

  Inject<Container> container_{*this};
  Inject<LoadingScreen> screen_{*this};
  Inject<LaunchState> launch_{*this};
  Inject<ProfileChooser> profiles_{*this};
  Inject<AppLifecycle> lifecycle_{*this};
  Inject<Localization> localization_{*this};
  Inject<ICloudAuthUserStream> cloudAuthUserStream_{*this};
  Inject<IRemoteConfigStream> remoteConfigStream_{*this};
  Inject<ISceneLoaderStream> sceneLoaderStream_{*this};
  Inject<platform::ICrashReporter> crashReporter_{*this};
  Inject<contracts::UserChangedStream> userChangedStream_{*this};
  Inject<contracts::IStartupCompletedSubject> startupCompletedSubject_{*this};
  Inject<native::CoreServices> coreServices_{*this};
  Inject<backend::CrossPromoService> crossPromo_{*this};
  Inject<engagement::LaunchUpdateCheck> updateCheck_{*this};
};

}  // namespace lorvane::shell
