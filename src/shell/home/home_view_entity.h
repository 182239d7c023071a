// Home's side of every move: its buttons, its way in and out, and the popups that greet the player.
#pragma once

#include "engine/core/subject.h"
#include "engine/core/task.h"
#include "navigation/views/view_entity.h"
#include "shell/home/home_checks.h"

namespace lorvane::inline engine {
class Container;
class IClock;
}  // namespace lorvane::inline engine
namespace lorvane::data {
class UserData;
}
namespace lorvane::contracts {
class IAdService;
class IGameEntry;
}  // namespace lorvane::contracts
namespace lorvane::hud {
struct HomeViewExposer;
}
namespace lorvane::backend {
class CrossPromoDisplay;
}

namespace lorvane::shell {

// Home as the navigation sees it. The public overrides are the steps of opening and closing, and
// the private methods are the work done within them.
class HomeViewEntity final : public navigation::ViewEntity {
 public:
  HomeViewEntity() : ViewEntity(contracts::ViewEntityId::Home) {}

  // The previous view comes as a pointer that is null when home is the first view to open. Closing
  // takes a reference, since there is a next view by then.
  void WarmupOpen(ViewEntity* from) override;
  void Open(ViewEntity* from) override;
  void WaitForOpenedValidation(ViewEntity* from) override;
  void WarmupClose(ViewEntity& to) override;
  void Close(ViewEntity& to) override;

 private:
  void InitializeController() override;

  void EnableExpertMode();
  void EnableDailyPuzzle();
  void EnableCollection();
  // Also ends the opening warm-up, with or without a promotion.
  Task<> CheckCrossPromoAsync();
  void Apply(HomeCheckState state);

  Inject<hud::HomeViewExposer> exposer_{*this};
  Inject<HomeChecks> checks_{*this};
  Inject<data::UserData> userData_{*this};
  Inject<IClock> clock_{*this};
  Inject<contracts::IAdService> adService_{*this};
  Inject<backend::CrossPromoDisplay> crossPromo_{*this};
  Inject<contracts::IGameEntry> game_{*this};

  // Each signal asks for one run of the checks; InitializeController subscribes to it, so signals
  // sent earlier would go unheard.
  Subject<Unit> checkOpenedPopup_;
  // Set by Open and not reset afterwards. Close uses it to tell a home that was shown from one
  // that is left without ever having opened.
  bool hasOpened_ = false;
};

void HomeInstaller(Container& container);

}  // namespace lorvane::shell
