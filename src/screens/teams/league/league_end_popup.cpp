#include "screens/teams/league/league_end_popup.h"

#include "backend/leaderboard/leaderboard_services.h"
#include "contracts/ads/ad_service.h"
#include "contracts/ads/rewarded_video_streams.h"
#include "contracts/session/debug_settings.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "hud/wallet/wallet_counter.h"
#include "presentation/currency/add_currency_data.h"
#include "screens/shared/service_trouble.h"
#include "screens/teams/league/league_score.h"

namespace lorvane::screens {

using namespace presentation;
using contracts::CurrencyType;
using contracts::LeaderboardReward;
using navigation::PopupFlowToken;

LeagueEndPopupFlowExposer BuildLeagueEndPopup(Kit& kit) {
  return BuildPeriodEndPopup(kit, Text("League/Title"), "icons/team", "items/watering_can");
}

Observable<Unit> LeagueEndPopupFlowEntity::DisplayPopup(TeamInfo teamInfo) {
  teamInfo_ = std::move(teamInfo);
  return DisplayAndGetClosedStream();
}

bool LeagueEndPopupFlowEntity::HasResult() const {
  return teamInfo_.LeagueInfo.State == TeamLeaderboardState::HasResult && teamInfo_.LeagueInfo.ResultInfo;
}

LeaderboardReward LeagueEndPopupFlowEntity::ShareOf(LeaderboardReward teamReward) const {
  return MemberShare(teamReward, teamInfo_.BasicInfo ? teamInfo_.BasicInfo->MaxMemberCount : 0);
}

void LeagueEndPopupFlowEntity::ConfigureExposer(PopupFlowToken, ExposerType& exposer) {
  if (!HasResult()) {
    const bool isKnown = teamInfo_.LeagueInfo.State != TeamLeaderboardState::Unknown;
    return log::Error("No {} when trying to display LeagueEndPopupFlowEntity",
                      isKnown ? "result" : "league info");
  }
  const TeamLeagueResultInfo& result = *teamInfo_.LeagueInfo.ResultInfo;
  LeaderboardReward shown = result.Reward;
  if (const int coins = debug_->LeagueCoinsRewardDisplayOverride; coins >= 0) shown.CoinsCurrency = coins;
  if (const int cans = debug_->LeagueWateringCansRewardDisplayOverride; cans >= 0) shown.EventCurrency = cans;
  exposer.result.SetResult(
      {.Reward = ShareOf(shown), .NbUserInGroup = result.NbTeamInGroup, .Rank = result.TeamScore.Rank},
      *localization_, {});
  exposer.rewardedButton->Object().SetActive(result.Reward.CoinsCurrency > 0 &&
                                             common_->AdService->RewardedReady().Value());
}

Task<> LeagueEndPopupFlowEntity::LivingLoop(Ref<ExposerType> exposer, PopupFlowToken token,
                                            CancellationToken cancellation) {
  if (HasResult()) {
    const Ref<Button> choice =
        co_await WaitForButton(token, {exposer->continueButton, exposer->rewardedButton});
    co_await Claim(exposer, choice == exposer->rewardedButton, cancellation);
  } else {
    trouble_->Report(contracts::ServiceUpdateReason::ServiceError, ServiceTrouble::Priority::Normal);
  }
  co_await Close(token);
}

Task<bool> LeagueEndPopupFlowEntity::SetResultDisplayed(int seasonId, CancellationToken cancellation) {
  const auto marked = co_await leaderboardService_->SetTeamResultDisplayedAsync(seasonId, cancellation);
  if (marked.IsOk()) co_return true;
  cancellation.ThrowIfCancellationRequested();
  trouble_->Report(marked.Error(), ServiceTrouble::Priority::Normal);
  co_return false;
}

Task<> LeagueEndPopupFlowEntity::Claim(Ref<ExposerType> exposer, bool withVideo,
                                       CancellationToken cancellation) {
  const Subscription blocked = BlockNavigationForNow();
  const LeaderboardReward share = ShareOf(teamInfo_.LeagueInfo.ResultInfo->Reward);
  if (!co_await SetResultDisplayed(teamInfo_.LeagueInfo.SeasonId, cancellation)) co_return;

  // The result will never come back now, so it is paid even if the game is closed during the video.
  const Task<bool> video =
      withVideo ? RewardedProcess(share.CoinsCurrency, cancellation) : CompletedTask(false);
  const bool interrupted = co_await SuppressCancellation(video);
  co_await Delay(GiveReward(*exposer, share, !interrupted && video.Result()), cancellation);
}

Task<bool> LeagueEndPopupFlowEntity::RewardedProcess(int coins, CancellationToken cancellation) {
  constexpr auto Placement = contracts::RewardedVideoPlacement::Team;
  cancellation.ThrowIfCancellationRequested();
  common_->RewardedVideoRequestedStream->RewardedVideoRequested(
      {.Placement = Placement, .Reward = contracts::Reward::Coins(coins)});
  co_return co_await common_->RewardedProcessCompletedStream->OutcomesOf(Placement).FirstAsync(cancellation);
}

Seconds LeagueEndPopupFlowEntity::GiveReward(const ExposerType& exposer, LeaderboardReward share,
                                             bool rewardedSeen) {
  constexpr auto Reason = contracts::UpdateReason::LeagueReward;
  if (share.EventCurrency > 0)
    common_->Wallet->AddTransaction(CurrencyType::WateringCan, Reason, share.EventCurrency);
  const int coins = share.CoinsCurrency;
  if (coins < 1) return 0s;
  const int bonus = rewardedSeen ? coins : 0;
  const auto flight =
      common_->CoinFlight(hud::Flight::AuthPerCoin, coins + bonus, exposer.continueButton, *exposer.counter);
  common_->Wallet->AddTransaction(CurrencyType::Coins, Reason, coins, bonus, flight);
  return flight.AnimationDuration();
}

}  // namespace lorvane::screens
