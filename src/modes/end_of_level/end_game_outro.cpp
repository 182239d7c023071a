/*
 * Runs the end-of-level screen as a chain of steps, each of which waits for its animation, popup
 * or click and then names the next. Begin must come first, since it stores the visit and the
 * lifetime that the steps use. A reward leads through the league and piggy bank to the choice of
 * exit, then to the rating and daily puzzle prompts, and last to the way out. The choice is kept
 * in the visit's Exit, which later steps read or replace. Navigation is blocked while a reward is
 * paid and again at the end.
 */
#include "modes/end_of_level/end_game_outro.h"

#include "contracts/ads/rewarded_video_streams.h"
#include "contracts/events/actual_event.h"
#include "contracts/level/end_game_steps.h"
#include "contracts/level/watering_can_process.h"
#include "contracts/navigation/navigation_blocked_stream.h"
#include "data/profile/user_data.h"
#include "engagement/rating/rate_application_popup.h"
#include "engine/core/frame_loop.h"
#include "foundation/remote_config/remote_config.h"
#include "hud/common_injectables.h"
#include "hud/header/header_exposer.h"
#include "hud/wallet/coins_from_reward.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "modes/chapter_unlock/chapter_unlock_popup.h"
#include "modes/daily_puzzle/daily_puzzle_controller.h"
#include "modes/end_of_level/end_game_view_exposer.h"
#include "modes/end_of_level/expert_mode_unlocked_popup.h"
#include "navigation/views/i_navigation_manager.h"
#include "presentation/currency/add_currency_data.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::modes {
namespace {

using contracts::CurrencyType;
using contracts::HeaderButtonEnum;
using contracts::UpdateReason;

constexpr Seconds WateringCanCountTime{1.25};
constexpr auto VideoPlacement = contracts::RewardedVideoPlacement::ChapterEnd;

}  // namespace

void EndGameOutro::Begin(std::shared_ptr<EndGameVisit> visit, CancellationToken lifetime) {
  visit_ = std::move(visit);
  lifetime_ = std::move(lifetime);
  // Comes after the visit is stored, because the header's visible buttons are read from it. None
  // of them answers until ChooseExit.
  ShowHeader(HeaderButtonEnum::None);
}

// Performs one step and returns the one to perform next, so the caller passes each result back in
// until it gets Ended. Rewarded, for example, may return Piggy, which returns
// ExpertModeExplanation, which returns ContinueButton.
Task<OutroStep> EndGameOutro::Perform(OutroStep step) {
  using enum OutroStep;
  switch (step) {
    case WateringCan: co_return co_await GiveWateringCans();
    case Rewarded: co_return co_await GiveCoins();
    // The league's count is not waited for.
    case League: league_->IncrementValue(1); co_return Piggy;
    case Piggy:
      co_await piggyBank_->HandlePiggyBankStatus().FirstAsync(lifetime_);
      co_return ExpertModeExplanation;
    case ExpertModeExplanation: co_await ExplainExpertMode(); co_return ContinueButton;
    case ContinueButton: co_return co_await ChooseExit();
    case RateApp: co_await AskForRating(); co_return DailyPuzzleUnlock;
    case DailyPuzzleUnlock: co_await IntroduceDailyPuzzle(); co_return UnlockChapter;
    case UnlockChapter: co_await PlayOut(); break;
    case Ended: break;
  }
  co_return Ended;
}

Task<OutroStep> EndGameOutro::GiveWateringCans() {
  // Runs from before the click until the cans have been counted.
  wateringCanProcess_->StartProcess();
  co_await view_->SkipButton->OnClickAsObservable().FirstAsync(lifetime_);
  common_->SfxController->PlayClick();

  // Keeps the player here during the count; PutRewardAway lifts the block.
  common_->NavigationBlockedStream->BlockNavigation(true);
  common_->Wallet->AddTransaction(
      CurrencyType::WateringCan, RewardReason(), EndGameWateringCanReward, 0,
      presentation::AddCurrencyData::WithoutFlight(CurrencyType::WateringCan, EndGameWateringCanReward));
  co_await Delay(WateringCanCountTime, lifetime_);
  wateringCanProcess_->StopProcess();
  co_return co_await PutRewardAway();
}

Task<OutroStep> EndGameOutro::GiveCoins() {
  // The result is the position of the first to finish, so the order of the two waits matters: 0 is
  // the video button and 1 is skip.
  const int choice = co_await WhenAny(view_->RewardedButton->OnClickAsObservable().FirstAsync(lifetime_),
                                      view_->SkipButton->OnClickAsObservable().FirstAsync(lifetime_));
  const bool wantsVideo = choice == 0;
  common_->SfxController->PlayClick();

  const int coins = visit_->CoinsReward(common_->Config());
  const auto flight = common_->CoinFlight(hud::Flight::EndGame, coins, view_->RewardedButton);
  // Paid whichever button was pressed, and before any video, so a video that fails does not cost
  // the player these coins.
  common_->Wallet->AddTransaction(CurrencyType::Coins, RewardReason(), coins, 0, flight);
  common_->NavigationBlockedStream->BlockNavigation(true);
  // Lets the coins land before a video can cover them.
  co_await Delay(flight.AnimationDuration(), lifetime_);

  if (wantsVideo) co_await PlayVideo();
  data::UserData& profile = *common_->UserData;
  // Must follow PlayVideo, which prices its reward by the step still stored; moving on first would
  // pay the next step's amount. The player's choice decides the new step, not whether the video
  // was seen to its end.
  profile.SetEndGameRewardedVideoStep(
      NextEndGameRewardedVideoStep(profile.EndGameRewardedVideoStep(), wantsVideo));
  co_return co_await PutRewardAway();
}

// The video's own process pays for it, or explains why it could not be shown.
Task<> EndGameOutro::PlayVideo() {
  const auto step = static_cast<int>(common_->UserData->EndGameRewardedVideoStep());
  const int coins = hud::GetCoinsFromEndGameReward(step, common_->Config());
  co_await common_->WatchRewardedVideo({VideoPlacement, contracts::Reward::Coins(coins)}, lifetime_);
}

// The common end of both rewards. The block is lifted only after the animation, so no click can
// interrupt it.
Task<OutroStep> EndGameOutro::PutRewardAway() {
  co_await view_->endGameAnimationsSerializer->fromRewardedNextChapterPlayableData.PlayThenWhilePlayingAsync(
      lifetime_);
  common_->NavigationBlockedStream->BlockNavigation(false);
  // The league step needs both the visit's offer and a score; otherwise the chain goes straight to
  // the piggy bank.
  co_return visit_->OffersLeagueExit && league_->Score() ? OutroStep::League : OutroStep::Piggy;
}

UpdateReason EndGameOutro::RewardReason() const {
  // Every completion other than a world's is booked as a chapter's.
  return visit_->Plan.Completed == Completion::World ? UpdateReason::WorldFinished
                                                     : UpdateReason::ChapterFinished;
}

Task<> EndGameOutro::ExplainExpertMode() {
  if (!IsExpertExplanationDue(visit_->Level, *common_->UserData)) co_return;
  co_await expertModePopup_->DisplayPopup().FirstAsync(lifetime_);
  // Set once the popup has answered, so a visit cut short before then does not mark the mode as
  // explained.
  common_->UserData->SetExpertModeExplained(true);
}

Task<OutroStep> EndGameOutro::ChooseExit() {
  ShowHeader(HeaderButtonEnum::Dictionary);
  // Either button means the same exit, so it does not matter which of them the screen shows.
  const auto next =
      view_->NextButton->OnClickAsObservable().Merge(view_->NextChapterButton->OnClickAsObservable());
  const auto league = league_->OnClickAsObservable();
  // The sound is attached before the countdown is merged in, so running out of time makes no
  // click.
  const auto clicks = next.Select([] { return ExitButtonType::Next; })
                          .Merge(league.Select([] { return ExitButtonType::League; }))
                          .Do([this] { common_->SfxController->PlayClick(); });
  const auto exits = clicks.Merge(Countdown().Select([] { return ExitButtonType::Next; }));
  if (visit_->OffersLeagueExit) league_->SetInteractable(true);

  // The first click or the end of the countdown decides, and later ones are ignored.
  visit_->Exit = co_await exits.FirstAsync(lifetime_);
  common_->HeaderExposer->EnableHeaderButtons(visit_->VisibleHeaderButtons(), HeaderButtonEnum::None);
  // Leaving for the league skips the rating and daily puzzle prompts.
  co_return visit_->Exit == ExitButtonType::League ? OutroStep::UnlockChapter : OutroStep::RateApp;
}

// Time stands still while a popup shows.
Observable<Unit> EndGameOutro::Countdown() const {
  const bool isChapter = visit_->Plan.UsesChapterCountdown();
  const auto bar = isChapter ? view_->NextChapterProgression : view_->NextProgression;
  const Seconds duration{static_cast<double>(common_->Config().GetLong(
      isChapter ? "game_next_chapter_countdown_s" : "game_next_level_countdown_s"))};

  // Nothing is counted until someone subscribes, and each subscription starts again from zero.
  return Observable<Unit>::Create([this, bar, duration](Observer<Unit> runOut) {
    auto count = [this, bar, duration, runOut, elapsed = Seconds{}]() mutable {
      if (common_->NavigationManager->IsPaused() || popups_->Active().Value().HasValue()) return;
      elapsed += FrameLoop::Current().DeltaTime();
      // The comparison comes first, so a duration of zero is never divided by: the bar is full on
      // the first counted frame. With 2 s gone of 5, it stands at 0.4.
      bar->SetFillAmount(elapsed >= duration ? 1 : static_cast<float>(elapsed / duration));
      // Signals again on every later frame until the subscription ends; ChooseExit takes only the
      // first.
      if (elapsed >= duration) runOut.OnNext({});
    };
    // Returns the frame subscription, so that ending the countdown also stops the counting.
    return FrameLoop::Current().OnEveryFrame(FramePhase::Update, std::move(count));
  });
}

Task<> EndGameOutro::AskForRating() {
  if (IsRatingDue(visit_->Level, *common_->UserData))
    co_await ratePopup_->DisplayPopup().FirstAsync(lifetime_);
}

Task<> EndGameOutro::IntroduceDailyPuzzle() {
  if (!IsDailyTutorialDue(visit_->Level, *common_->UserData)) co_return;
  co_await dailyPuzzle_->ShowTuto().FirstAsync(lifetime_);
  // Replaces the Next that led here, so PlayOut plays the plain way out and not the chapter popup.
  visit_->Exit = ExitButtonType::Calendar;
}

// Input stays blocked: whatever comes next lifts the block.
Task<> EndGameOutro::PlayOut() {
  common_->NavigationBlockedStream->BlockNavigation(true);
  const presentation::PlayableAssetData& viewOut = view_->endGameAnimationsSerializer->viewOutPlayableData;
  // The chapter popup needs both a Next exit and more than a single level completed. The animation
  // is then not waited for, so the popup can come up while it plays; on the other path its end is
  // the end of the step.
  if (visit_->Exit == ExitButtonType::Next && visit_->Plan.Completed != Completion::Level) {
    viewOut.Play();
    co_await chapterUnlockPopup_->Display(visit_->Level.OverallIndex() + 1).FirstAsync(lifetime_);
  } else {
    co_await viewOut.PlayThenWhilePlayingAsync(lifetime_);
  }
}

// Of the header's buttons, only the extra one answers.
void EndGameOutro::ShowHeader(HeaderButtonEnum extraButton) const {
  const bool isTournament = events_->ActualEventType() == contracts::WordGameEventType::Leaderboard;
  const HeaderButtonEnum eventWallet = isTournament ? HeaderButtonEnum::EventWallet : HeaderButtonEnum::None;
  // The event wallet is added to the visible buttons alone, so during a tournament it shows but
  // does not respond.
  common_->HeaderExposer->EnableHeaderButtons(visit_->VisibleHeaderButtons() | eventWallet | extraButton,
                                              extraButton);
}

}  // namespace lorvane::modes
