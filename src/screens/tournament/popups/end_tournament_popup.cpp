#include "screens/tournament/popups/end_tournament_popup.h"

#include <algorithm>
#include <limits>

#include "backend/leaderboard/leaderboard_services.h"
#include "contracts/ads/ad_service.h"
#include "contracts/ads/rewarded_video_streams.h"
#include "engine/ui/button.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "hud/wallet/wallet_counter.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/currency/add_currency_data.h"
#include "screens/shared/service_trouble.h"
#include "screens/tournament/view/leaderboard_chests.h"

namespace lorvane::screens {
namespace {

using namespace presentation;
using contracts::CurrencyType;
using contracts::RewardedVideoPlacement;
using navigation::PopupFlowToken;

LeaderboardEndTournamentPopupFlowExposer BuildEndTournamentPopup(Kit& kit) {
  return BuildPeriodEndPopup(kit, Text("Tournament/Result/Title"), "icons/user", "items/cup");
}

}  // namespace

Observable<Unit> LeaderboardEndTournamentPopupFlowEntity::DisplayPopup(
    contracts::LeaderboardInfo currentInfo) {
  currentInfo_ = std::move(currentInfo);
  return DisplayAndGetClosedStream();
}

bool LeaderboardEndTournamentPopupFlowEntity::HasResult() const {
  return currentInfo_.State == contracts::LeaderboardState::HasResult && currentInfo_.ResultInfo &&
         currentInfo_.SeasonId;
}

void LeaderboardEndTournamentPopupFlowEntity::ConfigureExposer(PopupFlowToken, ExposerType& exposer) {
  if (currentInfo_.State == contracts::LeaderboardState::Unknown)
    return log::Error("No leaderboard info to display LeaderboardEndTournamentPopupFlowEntity");
  if (!HasResult())
    return log::Error("No result when trying to display LeaderboardEndTournamentPopupFlowEntity");

  exposer.result.SetResult(*currentInfo_.ResultInfo, *localization_, *debug_);
  exposer.rewardedButton->Object().SetActive(currentInfo_.ResultInfo->Reward.CoinsCurrency > 0 &&
                                             common_->AdService->RewardedReady().Value());
}

Task<> LeaderboardEndTournamentPopupFlowEntity::LivingLoop(Ref<ExposerType> exposer, PopupFlowToken token,
                                                           CancellationToken cancellation) {
  try {
    Trouble trouble = contracts::ServiceUpdateReason::ServiceError;
    if (HasResult()) {
      const Ref<Button> choice =
          co_await WaitForButton(token, {exposer->continueButton, exposer->rewardedButton});
      trouble = co_await Claim(exposer, choice == exposer->rewardedButton, cancellation);
    }
    if (trouble) trouble_->Report(*trouble, ServiceTrouble::Priority::Normal);
    co_await Close(token);
  } catch (const OperationCanceled&) {
    KeepUnshownCups();
    throw;
  }
}

// The view that shows the cups goes with the popup when the game closes, yet the result is acknowledged and
// will not come back: its cups, and the chests that they open, are kept without a show.
void LeaderboardEndTournamentPopupFlowEntity::KeepUnshownCups() {
  if (!rewardToGive_ || !currentInfo_.ResultInfo || !currentInfo_.SeasonId) return;
  RewardGiven();
  chests_->AddCups(currentInfo_.ResultInfo->Reward.EventCurrency, *currentInfo_.SeasonId,
                   currentInfo_.ChestsConfigs);
}

auto LeaderboardEndTournamentPopupFlowEntity::Claim(Ref<ExposerType> exposer, bool withVideo,
                                                    CancellationToken cancellation) -> Task<Trouble> {
  const Subscription blocked = BlockNavigationForNow();
  const int coins = currentInfo_.ResultInfo->Reward.CoinsCurrency;
  const auto marked =
      co_await leaderboardService_->SetResultDisplayedAsync(*currentInfo_.SeasonId, cancellation);
  if (marked.IsErr()) {
    cancellation.ThrowIfCancellationRequested();
    log::Error("{}", marked.Error().ToString());
    co_return TroubleOf(marked.Error().Error);
  }

  // The result will never come back now, so it is paid even if the game is closed during the video.
  const Task<bool> video = withVideo ? RewardedProcess(coins, cancellation) : CompletedTask(false);
  const bool interrupted = co_await SuppressCancellation(video);
  co_await Delay(Pay(*exposer, coins, !interrupted && video.Result()), cancellation);
  co_return std::nullopt;
}

Task<bool> LeaderboardEndTournamentPopupFlowEntity::RewardedProcess(int coins,
                                                                    CancellationToken cancellation) {
  cancellation.ThrowIfCancellationRequested();
  if (coins < 0) co_return false;
  common_->RewardedVideoRequestedStream->RewardedVideoRequested(
      {.Placement = RewardedVideoPlacement::Leaderboard, .Reward = contracts::Reward::Coins(coins)});
  co_return co_await common_->RewardedProcessCompletedStream->OutcomesOf(RewardedVideoPlacement::Leaderboard)
      .FirstAsync(cancellation);
}

Seconds LeaderboardEndTournamentPopupFlowEntity::Pay(const ExposerType& exposer, int coins,
                                                     bool rewardedSeen) {
  GiveReward();
  if (coins < 1) return 0s;
  const int bonus = rewardedSeen ? std::min(coins, std::numeric_limits<int>::max() - coins) : 0;
  const auto flight =
      common_->CoinFlight(hud::Flight::AuthPerCoin, coins + bonus, exposer.continueButton, *exposer.counter);
  common_->Wallet->AddTransaction(CurrencyType::Coins, contracts::UpdateReason::LeaderboardReward, coins,
                                  bonus, flight);
  return flight.AnimationDuration();
}

void LeaderboardEndTournamentPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<LeaderboardEndTournamentPopupFlowEntity>(container,
                                                                           BuildEndTournamentPopup);
}

}  // namespace lorvane::screens
