// Makes the first move of the game scene, and ties the back key and the input blocker to navigation.
#pragma once

#include "engine/core/task.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline foundation {
class IFramePace;
}
namespace lorvane::contracts {
class IGameEntry;
class INavigationActiveViewReport;
}  // namespace lorvane::contracts
namespace lorvane::hud {
class CommonInjectables;
struct HomeViewExposer;
}  // namespace lorvane::hud
namespace lorvane::native {
class ISingularService;
}

namespace lorvane::shell {

class NavigationController final : public AbstractController<NavigationController> {
 private:
  void InitializeController() override;
  void FollowBackRequests();
  void ReportActiveView();
  void FollowBlockedFlag();
  Task<> InitState();
  void EnterFirstView();

  Inject<hud::CommonInjectables> common_{*this};
  Inject<hud::HomeViewExposer> home_{*this};
  Inject<contracts::IGameEntry> game_{*this};
  Inject<native::ISingularService> mmpService_{*this};
  Inject<IFramePace> framePace_{*this};
  Inject<contracts::INavigationActiveViewReport> activeViewReport_{*this};
};

}  // namespace lorvane::shell
