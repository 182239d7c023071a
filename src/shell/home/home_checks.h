// The popups that may greet the player at home, in order of priority.
#pragma once

#include <optional>

#include "engine/core/inject.h"
#include "engine/core/observable.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::backend {
class AdminMessageController;
}

namespace lorvane::collections {
class CollectiblesController;
}

namespace lorvane::screens {
class LeaderboardEntryPoints;
class TeamEntrances;
}  // namespace lorvane::screens

namespace lorvane::engagement {
class AskAuthPopupFlowEntity;
class AuthGiftPopupFlowEntity;
class LaunchUpdateCheck;
class UpdateNeededPopupFlowEntity;
class UpdateRewardController;
class WelcomeBackController;
}  // namespace lorvane::engagement

namespace lorvane::modes {
class DailyBonusPopupFlowEntity;
class DailyPuzzleController;
class RackHintRefundPopupFlowEntity;
}  // namespace lorvane::modes

namespace lorvane::shell {

class NavigationDrawerController;

// What home does once a popup has closed.
enum class HomeCheckState { Continue, Finished, ToGame, ToTeam, ToCalendar };

class HomeChecks final : public Injectable {
 public:
  // Shows the first popup that is due, and answers when it closes; or answers Finished at once. Each check
  // keeps its own record of having been shown, so the next run moves on.
  Observable<HomeCheckState> Run();

  // Suggests signing in, at every so many calls. It is not one of the checks that Run makes.
  std::optional<Observable<Unit>> CheckAskAuth();

 private:
  std::optional<Observable<Unit>> CheckUpdateNeeded();
  std::optional<Observable<Unit>> CheckConnectionGift();

  Inject<hud::CommonInjectables> common_{*this};
  Inject<engagement::LaunchUpdateCheck> updateCheck_{*this};
  Inject<engagement::UpdateNeededPopupFlowEntity> updateNeededPopup_{*this};
  Inject<backend::AdminMessageController> adminMessages_{*this};
  Inject<engagement::UpdateRewardController> updateReward_{*this};
  Inject<modes::RackHintRefundPopupFlowEntity> rackHintRefund_{*this};
  Inject<modes::DailyBonusPopupFlowEntity> dailyBonus_{*this};
  Inject<modes::DailyPuzzleController> dailyPuzzle_{*this};
  Inject<engagement::AuthGiftPopupFlowEntity> authGiftPopup_{*this};
  Inject<engagement::AskAuthPopupFlowEntity> askAuthPopup_{*this};
  Inject<engagement::WelcomeBackController> welcomeBack_{*this};
  Inject<NavigationDrawerController> drawer_{*this};
  Inject<collections::CollectiblesController> collectibles_{*this};
  Inject<screens::LeaderboardEntryPoints> tournament_{*this};
  Inject<screens::TeamEntrances> teams_{*this};
};

}  // namespace lorvane::shell
