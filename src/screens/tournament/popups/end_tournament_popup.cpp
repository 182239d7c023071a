#include "screens/tournament/popups/end_tournament_popup.h"

#include "navigation/popups/popup_binding.h"
#include "screens/tournament/view/leaderboard_chests.h"

namespace lorvane::screens {
namespace {

using navigation::PopupFlowToken;

LeaderboardEndTournamentPopupFlowExposer BuildEndTournamentPopup(presentation::Kit& kit) {
  return BuildPeriodEndPopup(kit, Text("Tournament/Result/Title"), "icons/user", "items/cup");
}

}  // namespace

LeaderboardEndTournamentPopupFlowEntity::LeaderboardEndTournamentPopupFlowEntity()
    : PeriodEndPopupFlowEntity(contracts::RewardedVideoPlacement::Leaderboard,
                               contracts::UpdateReason::LeaderboardReward) {}

Observable<Unit> LeaderboardEndTournamentPopupFlowEntity::DisplayPopup(
    contracts::LeaderboardInfo currentInfo) {
  currentInfo_ = std::move(currentInfo);
  return DisplayAndGetClosedStream();
}

bool LeaderboardEndTournamentPopupFlowEntity::HasResult() const {
  return currentInfo_.State == contracts::LeaderboardState::HasResult && currentInfo_.ResultInfo &&
         currentInfo_.SeasonId;
}

contracts::LeaderboardReward LeaderboardEndTournamentPopupFlowEntity::PlayersReward() const {
  return currentInfo_.ResultInfo->Reward;
}

void LeaderboardEndTournamentPopupFlowEntity::ConfigureExposer(PopupFlowToken, ExposerType& exposer) {
  if (currentInfo_.State == contracts::LeaderboardState::Unknown)
    return log::Error("No leaderboard info to display LeaderboardEndTournamentPopupFlowEntity");
  if (!HasResult())
    return log::Error("No result when trying to display LeaderboardEndTournamentPopupFlowEntity");

  exposer.result.SetResult(*currentInfo_.ResultInfo, *localization_, *debug_);
  OfferVideo(exposer, currentInfo_.ResultInfo->Reward.CoinsCurrency);
}

auto LeaderboardEndTournamentPopupFlowEntity::MarkDisplayed(CancellationToken cancellation)
    -> Task<MarkResult> {
  return leaderboardService_->SetResultDisplayedAsync(*currentInfo_.SeasonId, cancellation);
}

// The view pays the cups when it sees the flag, once the popup has gone.
void LeaderboardEndTournamentPopupFlowEntity::PayEventCurrency(int) { GiveReward(); }

// The view that shows the cups goes with the popup when the game closes, yet the result is acknowledged and
// will not come back: its cups, and the chests that they open, are kept without a show.
void LeaderboardEndTournamentPopupFlowEntity::OnCancelled() {
  if (!rewardToGive_ || !currentInfo_.ResultInfo || !currentInfo_.SeasonId) return;
  RewardGiven();
  chests_->AddCups(currentInfo_.ResultInfo->Reward.EventCurrency, *currentInfo_.SeasonId,
                   currentInfo_.ChestsConfigs);
}

void LeaderboardEndTournamentPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<LeaderboardEndTournamentPopupFlowEntity>(container,
                                                                           BuildEndTournamentPopup);
}

}  // namespace lorvane::screens
