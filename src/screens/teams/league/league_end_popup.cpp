/*
 * Fills the shared end-of-period popup with a team's league result. DisplayPopup stores the
 * TeamInfo before it opens the popup, and the overrides read that copy. The amounts shown and the
 * amounts paid take separate paths: ConfigureExposer may put debug values in, while PlayersReward
 * starts from the stored result. SetResultDisplayed acknowledges a season without needing the
 * popup.
 */
#include "screens/teams/league/league_end_popup.h"

#include "contracts/session/debug_settings.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "screens/teams/league/league_score.h"

namespace lorvane::screens {

using contracts::LeaderboardReward;
using navigation::PopupFlowToken;

LeagueEndPopupFlowExposer BuildLeagueEndPopup(presentation::Kit& kit) {
  return BuildPeriodEndPopup(kit, Text("League/Title"), "icons/team", "items/watering_can");
}

LeagueEndPopupFlowEntity::LeagueEndPopupFlowEntity()
    : PeriodEndPopupFlowEntity(contracts::RewardedVideoPlacement::Team,
                               contracts::UpdateReason::LeagueReward) {}

Observable<Unit> LeagueEndPopupFlowEntity::DisplayPopup(TeamInfo teamInfo) {
  teamInfo_ = std::move(teamInfo);
  return DisplayAndGetClosedStream();
}

// Both tests count: the state may say HasResult while ResultInfo is empty. PlayersReward
// dereferences ResultInfo without a test of its own, so this has to hold before it is called.
bool LeagueEndPopupFlowEntity::HasResult() const {
  return teamInfo_.LeagueInfo.State == TeamLeaderboardState::HasResult && teamInfo_.LeagueInfo.ResultInfo;
}

LeaderboardReward LeagueEndPopupFlowEntity::ShareOf(LeaderboardReward teamReward) const {
  // Without BasicInfo the size is given as 0, for which MemberShare assumes 30 places: 3000 coins
  // then give 100.
  return MemberShare(teamReward, teamInfo_.BasicInfo ? teamInfo_.BasicInfo->MaxMemberCount : 0);
}

// Never the amounts that the testers' console shows instead.
LeaderboardReward LeagueEndPopupFlowEntity::PlayersReward() const {
  return ShareOf(teamInfo_.LeagueInfo.ResultInfo->Reward);
}

void LeagueEndPopupFlowEntity::ConfigureExposer(PopupFlowToken, ExposerType& exposer) {
  if (!HasResult()) {
    const bool isKnown = teamInfo_.LeagueInfo.State != TeamLeaderboardState::Unknown;
    // Leaves the exposer as it was built, with no result and no video offer.
    return log::Error("No {} when trying to display LeagueEndPopupFlowEntity",
                      isKnown ? "result" : "league info");
  }
  const TeamLeagueResultInfo& result = *teamInfo_.LeagueInfo.ResultInfo;
  // A copy, so that the overrides do not reach teamInfo_, from which the payment is worked out.
  LeaderboardReward shown = result.Reward;
  // A negative override means none, while 0 is a real one. It stands for the whole team's reward,
  // as ShareOf still divides it: 600 shows as 20 in a team of 30 places.
  if (const int coins = debug_->LeagueCoinsRewardDisplayOverride; coins >= 0) shown.CoinsCurrency = coins;
  if (const int cans = debug_->LeagueWateringCansRewardDisplayOverride; cans >= 0) shown.EventCurrency = cans;
  exposer.result.SetResult(
      {.Reward = ShareOf(shown), .NbUserInGroup = result.NbTeamInGroup, .Rank = result.TeamScore.Rank},
      *localization_, {});
  // Offered for the team's coins, even when the player's share of them is none.
  OfferVideo(exposer, result.Reward.CoinsCurrency);
}

auto LeagueEndPopupFlowEntity::MarkDisplayed(CancellationToken cancellation) -> Task<MarkResult> {
  // Hands the answer back untouched, whereas SetResultDisplayed reports a failure itself.
  return leaderboardService_->SetTeamResultDisplayedAsync(teamInfo_.LeagueInfo.SeasonId, cancellation);
}

// Takes the season from the caller and not from teamInfo_, so it also works when DisplayPopup was
// never called.
Task<bool> LeagueEndPopupFlowEntity::SetResultDisplayed(int seasonId, CancellationToken cancellation) {
  const Trouble trouble = TroubleOf(
      co_await leaderboardService_->SetTeamResultDisplayedAsync(seasonId, cancellation), cancellation);
  if (trouble) trouble_->Report(*trouble, ServiceTrouble::Priority::Normal);
  co_return !trouble;
}

void LeagueEndPopupFlowEntity::PayEventCurrency(int cans) {
  // A share is 0 when the reward is smaller than the number of places, and then no transaction is
  // added.
  if (cans > 0)
    common_->Wallet->AddTransaction(contracts::CurrencyType::WateringCan,
                                    contracts::UpdateReason::LeagueReward, cans);
}

}  // namespace lorvane::screens
