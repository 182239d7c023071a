/*
 * Decides whether the gift is due, shows it and pays out what it held. CheckDailyBonus records the
 * display before opening the popup; LivingLoop then runs one showing in order: the tap on the
 * gift, the choice of reward, its page, the payment and the close. askingType_ carries the wanted
 * reward from the two entry points to ChooseReward, which reads it after the tap, so it has to be
 * set before the popup is displayed.
 */
#include "modes/daily_bonus/daily_bonus_popup.h"

#include "contracts/ads/ad_service.h"
#include "contracts/ads/rewarded_video_streams.h"
#include "data/dates/chrono.h"
#include "data/profile/user_data.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/currency/add_currency_data.h"

namespace lorvane::modes {
namespace {

using contracts::CurrencyType;

constexpr auto Reason = contracts::UpdateReason::DailyBonus;
constexpr auto Placement = contracts::RewardedVideoPlacement::DailyBonus;

}  // namespace

std::optional<Observable<Unit>> DailyBonusPopupFlowEntity::CheckDailyBonus() {
  if (!IsDue()) return std::nullopt;
  common_->UserData->SetRewardedLaunchStepCounter(
      common_->Config().GetInt("rewarded_suggest_at_launch_repetition_interval"));
  // Stored in hours, the unit IsDue reads back, and written before the popup opens, so a gift left
  // unopened still uses up its turn.
  common_->UserData->SetLastDailyBonusDisplayDate(data::Chrono::NowToHours(*clock_));
  // Clears a type left by ShowDebugPopup, which would otherwise replace the random draw.
  askingType_ = DailyBonusType::None;
  return DisplayAndGetClosedStream();
}

void DailyBonusPopupFlowEntity::ShowDebugPopup(DailyBonusType type) {
  askingType_ = type;
  Display();
}

bool DailyBonusPopupFlowEntity::IsDue() const {
  using Hours = std::chrono::duration<double, std::chrono::hours::period>;
  const data::UserData& profile = *common_->UserData;
  const IRemoteConfig& config = common_->Config();
  // Elapsed hours are compared, not calendar days: with an interval of 20, a gift shown at 10:00
  // is due again from 06:00 the next day.
  return common_->AdService->RewardedReady().Value() &&
         profile.HighestUnlockedMainLevel.Value() >=
             config.GetLong("daily_bonus_start_when_unlocking_level") &&
         clock_->UtcNow() - data::Chrono::FromHours(profile.LastDailyBonusDisplayDate()) >=
             Hours(config.GetLong("daily_bonus_display_interval_hours"));
}

DailyBonusData DailyBonusPopupFlowEntity::ChooseReward() const {
  return DailyBonusData::Of(askingType_ != DailyBonusType::None
                                ? askingType_
                                : DrawDailyBonus(common_->UserData->WateringCanUnlocked(), *random_));
}

Task<> DailyBonusPopupFlowEntity::LivingLoop(Exposer exposer, Token token, CancellationToken cancellation) {
  exposer->CollectLoopPlayableData.Play(WrapMode::Loop);
  co_await WaitForButton(token, {exposer->CollectButton});

  // Another call could draw another reward, so this one result serves both the page and the
  // payment.
  const DailyBonusData bonus = ChooseReward();
  co_await PlayIntro(exposer->PageFor(bonus), cancellation);
  switch (bonus.Type) {
    case DailyBonusType::DiscountReward: co_await GiveDiscount(exposer, token); break;
    case DailyBonusType::WateringCan: co_await GiveWateringCans(bonus.Gain, exposer, token); break;
    // Types without a case above are paid in coins, so a reward of another kind needs its own
    // case.
    default: co_await GiveCoins(bonus.Gain, exposer, token, cancellation);
  }
  co_await Close(token);
}

// Takes the page by value, since Loop is read after a suspension. The block lasts as long as this
// coroutine, so it covers the intro but not the player's choice that follows.
Task<> DailyBonusPopupFlowEntity::PlayIntro(DailyBonusPage page, CancellationToken cancellation) {
  const Subscription blocked = BlockNavigationForNow();
  co_await page.In.PlayThenWhilePlayingAsync(cancellation);
  page.Loop.Play(WrapMode::Loop);
}

// The coins are the player's before the offer to double them.
Task<> DailyBonusPopupFlowEntity::GiveCoins(int coins, Exposer exposer, Token token,
                                            CancellationToken cancellation) {
  co_await WaitForButtonOrBack(token, {exposer->ContinueToDoubleCoinsButton});
  const auto flight = common_->CoinFlight(hud::Flight::DailyBonus, coins, exposer->CollectButton);
  common_->Wallet->AddTransaction(CurrencyType::Coins, Reason, coins, 0, flight);
  // Asked again because the video that IsDue saw ready may be gone by now, and ShowDebugPopup does
  // not ask at all.
  if (!common_->AdService->RewardedReady().Value()) co_return;

  co_await PlayIntro(exposer->DoubleCoins, cancellation);
  const Ref<Button> choice =
      co_await WaitForButtonOrBack(token, {exposer->skipDiscountButton, exposer->rewardedButton});
  if (choice != exposer->rewardedButton) co_return;

  // The same amount again: a gain of 50 becomes 100 if the video's result is true, and stays 50
  // otherwise.
  if (co_await common_->WatchRewardedVideo({Placement, contracts::Reward::Coins(coins)}, cancellation))
    common_->Wallet->AddTransaction(CurrencyType::Coins, Reason, 0, coins, flight);
}

Task<> DailyBonusPopupFlowEntity::GiveDiscount(Exposer exposer, Token token) {
  co_await WaitForButtonOrBack(token, {exposer->CloseHintDiscountButton});
  common_->UserData->ResetLastHintSaleStartingDate();
}

Task<> DailyBonusPopupFlowEntity::GiveWateringCans(int cans, Exposer exposer, Token token) {
  co_await WaitForButtonOrBack(token, {exposer->CloseWateringCanButton});
  common_->Wallet->AddTransaction(
      CurrencyType::WateringCan, Reason, cans, 0,
      presentation::AddCurrencyData::WithoutFlight(CurrencyType::WateringCan, cans));
}

void DailyBonusInstaller(Container& container) {
  navigation::BindPopupFlowEntity<DailyBonusPopupFlowEntity>(container, BuildDailyBonusPopup);
}

}  // namespace lorvane::modes
