// Tells analytics who is playing, after each start-up and sign-in, and enters the player in an A/B test.
#pragma once

#include <string>

#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class Localization;
}
namespace lorvane::platform {
class IAppStore;
}
namespace lorvane::contracts {
class IAuthSignedInStream;
class IStartupCompletedStream;
struct StartupCompletedData;
}  // namespace lorvane::contracts

namespace lorvane::native {

class Experiment;
class IEventLogger;

class StartupVantorAnalyticsController final : public AbstractController<StartupVantorAnalyticsController> {
 private:
  void InitializeController() override;
  void StartupCompleted(const contracts::StartupCompletedData& startup);
  std::string InstallerName() const;
  void TriggerPendingAssignment(bool expert);

  Inject<IEventLogger> logger_{*this};
  Inject<Experiment> experiment_{*this};
  Inject<Localization> localization_{*this};
  Inject<platform::IAppStore> appStore_{*this};
  Inject<contracts::IStartupCompletedStream> startupCompleted_{*this};
  Inject<contracts::IAuthSignedInStream> signedIn_{*this};
};

}  // namespace lorvane::native
