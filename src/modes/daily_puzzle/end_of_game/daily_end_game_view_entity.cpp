/*
 * Runs the end screen from a finished game to its last buttons. GoTo records the result and fills
 * in the texts, Open plays the stars, and the validation that follows opens a chest, if one was
 * earned, before it brings in the controls. result_ and chestCoins_ carry the outcome from one
 * step to the next, so Prepare must have run before the others. Navigation is blocked while clips
 * play and freed when the player has something to tap.
 */
#include "modes/daily_puzzle/end_of_game/daily_end_game_view_entity.h"

#include <utility>

#include "contracts/ads/ad_service.h"
#include "contracts/ads/rewarded_video_streams.h"
#include "data/profile/user_data.h"
#include "engine/text/culture.h"
#include "engine/text/localized_label.h"
#include "hud/common_injectables.h"
#include "hud/header/header_exposer.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "modes/daily_puzzle/end_of_game/daily_end_game_exposer.h"
#include "modes/daily_puzzle/replay_vendor.h"
#include "presentation/currency/add_currency_data.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::modes {

using contracts::HeaderButtonEnum;

// The screen is built with its parts in place, so it starts from the end of its way out, where its
// area is off.
void DailyPuzzleEndGameViewEntity::InitializeController() { view_->ViewOutPlayableData.EvaluateLastFrame(); }

navigation::TransitionResult DailyPuzzleEndGameViewEntity::GoTo(const data::EndOfGameData& endOfGameData,
                                                                const IRemoteConfig& config) {
  // Comes before the transition, since Open plays by the result that is stored here.
  Prepare(endOfGameData.LevelData, config);
  common_->HeaderExposer->EnableHeaderButtons(HeaderButtonEnum::None);
  EvaluateFirstFrames();
  return ViewEntity::GoTo(true);
}

void DailyPuzzleEndGameViewEntity::Prepare(const data::LevelData& level, const IRemoteConfig& config) {
  const DateTime puzzleDate = level.SavedData().PuzzleDate;
  const int score =
      level.CollectedStars(settings_->step1Threshold, settings_->step2Threshold, settings_->step3Threshold);
  result_ = RecordDailyGame(puzzleDate, score, *scores_, *common_->UserData);
  // Sent after the game is recorded, so that listeners are not told of a score still to be
  // written.
  scoreUpdateStream_->OnNext(puzzleDate);

  // A replay that adds no star leaves the total as it was, so the bar is set without a run.
  if (result_.MonthTotal == result_.PreviousMonthTotal) {
    view_->MonthProgression.Init(puzzleDate, result_.MonthTotal);
  } else {
    view_->MonthProgression.InitAndAnimate(puzzleDate, result_.PreviousMonthTotal, result_.MonthTotal);
  }
  // The score picks the text: 2 stars read DailyPuzzle/Stars2.
  ShowText(*view_->Headline, Text(fmt::format("DailyPuzzle/Stars{}", score)));
  const std::string retryCost = Culture::Current().FormatNumber(config.GetInt(EndOfGameRetry.CostKey));
  view_->ReplayWithCoinsText->SetText(retryCost + R"( <sprite name="Coins_Simple">)");
  PrepareChest(config);
}

void DailyPuzzleEndGameViewEntity::PrepareChest(const IRemoteConfig& config) {
  // Without a chest this is 0, which also hides the doubling button below.
  chestCoins_ = result_.Chest ? GetChestRewardInCoins(*result_.Chest, config) : 0;
  view_->ChestRewardAmountText->SetText("+" + Culture::Current().FormatNumber(chestCoins_));
  // Doubling is paid for with a video, so the button is hidden when none is ready.
  view_->DoubleChestRewardButton->Object().SetActive(chestCoins_ > 0 &&
                                                     common_->AdService->RewardedReady().Value());
}

// Puts the shared parts back to where a new opening starts: controls and stars at the start of
// their clips, and the chest as its closing leaves it, switched off.
void DailyPuzzleEndGameViewEntity::EvaluateFirstFrames() const {
  view_->ControlsPendingPlayableData.EvaluateFirstFrame();
  view_->ControlsCompletePlayableData.EvaluateFirstFrame();
  for (const auto& stars : view_->StarsPlayableData) stars.EvaluateFirstFrame();
  view_->CloseChestPlayableData.EvaluateLastFrame();
}

void DailyPuzzleEndGameViewEntity::Open(ViewEntity*) { Tasks.Forget(PlayOpening()); }

void DailyPuzzleEndGameViewEntity::WaitForOpenedValidation(ViewEntity*) { Tasks.Forget(Validate()); }

void DailyPuzzleEndGameViewEntity::Close(ViewEntity&) { PlayClose(view_->ViewOutPlayableData, false); }

Task<> DailyPuzzleEndGameViewEntity::PlayOpening() {
  BlockNavigation(true);
  // Set again here, as opening may come without a new GoTo, and the clips of the last opening have
  // moved these parts.
  EvaluateFirstFrames();
  view_->StarEffects->ChangedBgFx(
      result_.Score == MaxStarCountPerDay ? DailyPuzzleEndGameViewExposer::PerfectDayEffect : 0);
  view_->StarEffects->ChangedLevel(result_.Score);
  // The two clips run together, and navigation is freed when the longer one has ended.
  co_await WhenAll(view_->ViewInPlayableData.PlayThenWhilePlayingAsync(Lifetime()),
                   view_->StarsPlayableData.at(result_.Score).PlayThenWhilePlayingAsync(Lifetime()));
  BlockNavigation(false);
  InformOpened();
}

// Brings in the chest first and the controls after it, so that the player can't leave with the
// reward unclaimed.
Task<> DailyPuzzleEndGameViewEntity::Validate() {
  HeaderButtonEnum visible = HeaderButtonEnum::Dictionary;
  // Taken, or a return from the shop would open it again.
  if (const std::optional<int> chest = std::exchange(result_.Chest, std::nullopt)) {
    visible = visible | HeaderButtonEnum::CoinsWallet;
    co_await OpenChest(*chest);
  }
  BlockNavigation(true);
  // Goes by the day's best score, not this game's: after a three-star day, a replay with one star
  // drops one star but still brings in Continue and offers no retry.
  const auto& controls = result_.BestScore == MaxStarCountPerDay ? view_->ControlsCompletePlayableData
                                                                 : view_->ControlsPendingPlayableData;
  co_await controls.PlayThenWhilePlayingAsync(Lifetime());
  BlockNavigation(false);
  common_->HeaderExposer->EnableHeaderButtons(visible, HeaderButtonEnum::Dictionary);
  InformOpenedValidationComplete();
}

// Shows the chest, waits for one of its two buttons, pays out and closes it. Validate goes on to
// the controls when this has finished.
Task<> DailyPuzzleEndGameViewEntity::OpenChest(int chest) {
  common_->HeaderExposer->EnableHeaderButtons(HeaderButtonEnum::CoinsWallet, HeaderButtonEnum::None);
  // Its buttons take no tap until they have come in and are listened to.
  BlockNavigation(true);
  co_await view_->OpenChestPlayableData.at(chest).PlayThenWhilePlayingAsync(Lifetime());
  BlockNavigation(false);

  // WhenAny gives the place of the button tapped first: 0 is doubling and 1 is collecting, so
  // their order must match the test below.
  const int choice =
      co_await WhenAny(view_->DoubleChestRewardButton->OnClickAsObservable().FirstAsync(Lifetime()),
                       view_->ClaimChestRewardButton->OnClickAsObservable().FirstAsync(Lifetime()));
  common_->SfxController->PlayClick();
  BlockNavigation(true);
  // Stays false if the player just collects, and the chest then pays its plain amount.
  bool rewardedSeen = false;
  if (const bool wantsVideo = choice == 0; wantsVideo) rewardedSeen = co_await WatchVideo();
  // Paid before the chest closes, because the coins fly from the reward's text, which the closing
  // clip fades out.
  GiveCoinsReward(rewardedSeen);
  co_await view_->CloseChestPlayableData.PlayThenWhilePlayingAsync(Lifetime());
}

Task<bool> DailyPuzzleEndGameViewEntity::WatchVideo() {
  return common_->WatchRewardedVideo(
      {contracts::RewardedVideoPlacement::DailyPuzzleChestOpening, contracts::Reward::Coins(chestCoins_)},
      Lifetime());
}

// A chest of 50 coins pays 50 with no bonus, or 50 and a bonus of 50 after a video. The flight
// shows the sum, 100, while the wallet is given the two parts separately.
void DailyPuzzleEndGameViewEntity::GiveCoinsReward(bool rewardedSeen) const {
  const int bonus = rewardedSeen ? chestCoins_ : 0;
  const auto flight =
      common_->CoinFlight(hud::Flight::CollectibleResale, chestCoins_ + bonus, view_->ChestRewardAmountText);
  common_->Wallet->AddTransaction(contracts::CurrencyType::Coins,
                                  contracts::UpdateReason::DailyPuzzleChestOpening, chestCoins_, bonus,
                                  flight);
}

}  // namespace lorvane::modes
