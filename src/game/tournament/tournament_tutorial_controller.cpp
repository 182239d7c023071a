/*
 * Shows the tournament popup and then goes to the leaderboard. Two triggers are merged: the board
 * opens for a player who already holds event currency and has a group, or such currency is won on
 * the board and a group is there within a second. Both also ask IsDue at that moment, so a
 * tutorial already viewed stays silent.
 */
#include "game/tournament/tournament_tutorial_controller.h"

#include "contracts/currency/currency_update_stream.h"
#include "data/profile/user_data.h"
#include "game/level/current_level.h"
#include "game/view/game_view_entity.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "navigation/views/i_navigation_manager.h"
#include "screens/tournament/popups/explanation_popups.h"
#include "screens/tournament/state/leaderboard_controller.h"

namespace lorvane::game {
namespace {

using contracts::CurrencyType;

// Any later, and the popup would no longer seem to come from the diamond.
constexpr Seconds LongestWaitForGroup{1};

// Event currency from any other source, or an amount below 1, does not count.
bool IsDiamondFromBoard(const contracts::CurrencyUpdate& update) {
  return update.Type == CurrencyType::Event && update.Amount >= 1 &&
         update.Reason == contracts::UpdateReason::IncentiveCell;
}

// Missing information counts as not being in a group.
bool IsInGroup(const std::optional<contracts::LeaderboardInfo>& info) {
  return info && info->State == contracts::LeaderboardState::InGroup;
}

}  // namespace

void TournamentTutorialController::InitializeController() {
  // Take(1) sits after the merge, so whichever trigger comes first uses up the single showing for
  // both.
  OpenedInGroup()
      .Merge(JoinedWhilePlaying())
      .Take(1)
      .SelectMany([this] { return popup_->DisplayPopup(); })
      .Subscribe([this] { common_->NavigationManager->GoTo(contracts::ViewEntityId::Leaderboard); })
      .AddTo(Disposable);
}

bool TournamentTutorialController::IsDue() const {
  return !common_->UserData->TournamentTutorialViewed() && tournament_->IsInLeaderboardEvent();
}

Observable<Unit> TournamentTutorialController::OpenedInGroup() const {
  return view_->Opened().Where([this] {
    return IsDue() && common_->Wallet->Balance(CurrencyType::Event) > 0 &&
           IsInGroup(tournament_->Info().Value());
  });
}

// A diamond that comes with a level's last word waits for the next opening.
Observable<Unit> TournamentTutorialController::JoinedWhilePlaying() const {
  // The level is tested for presence before it is dereferenced.
  return common_->CurrencyUpdateStream->Where(&IsDiamondFromBoard)
      .Where([this] { return IsDue() && current_->Value && !IsSolved(*current_->Value); })
      .SelectMany([this] {
        // The group may come after the diamond. If the second runs out, nothing is emitted and
        // Take(1) is not used up, so a later diamond or opening can still trigger the popup.
        return tournament_->Info().Where(&IsInGroup).AsUnit().TakeUntil(Timer(LongestWaitForGroup));
      });
}

}  // namespace lorvane::game
