/*
 * Decides which level each way into the board screen loads, and then runs the opening. An entry
 * asks CanGoTo, lowers levelDataHasValue_, starts the loader and navigates. PlayOpening waits
 * until the loaded level raises that flag again, sets up the screen and plays the intro. Validate
 * then runs what must come before play, and sends Opened only when no step is left to show.
 */
#include "game/view/game_view_entity.h"

#include "contracts/ads/ad_service.h"
#include "contracts/ads/rewarded_video_streams.h"
#include "contracts/currency/currency_update_stream.h"
#include "contracts/level/level_data_loader.h"
#include "contracts/level/level_streams.h"
#include "contracts/navigation/to_game_stream.h"
#include "data/profile/user_data.h"
#include "data/tutorial/tutorial_status.h"
#include "economy/offers/opening_offers.h"
#include "engine/core/log.h"
#include "game/board/board_view.h"
#include "game/explanations/explanation_popup.h"
#include "game/level/current_level.h"
#include "game/level/level_loader_controller.h"
#include "game/rack/rack_letters.h"
#include "game/view/game_view_exposer.h"
#include "game/view/opening_checks.h"
#include "hud/common_injectables.h"
#include "hud/screens/home_view_exposer.h"
#include "presentation/kit/board_look.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::game {

using contracts::ViewEntityId;
using navigation::TransitionResult;

void GameViewEntity::InitializeController() {
  // Puts the screen in the state in which its closing animation ends, so that it starts out
  // closed.
  exposer_->viewOutPlayableData.EvaluateLastFrame();
  common_->LevelDataLoadedStream->ObserveAtEndOfFrame()
      .Subscribe([this] { levelDataHasValue_.SetValue(true); })
      .AddTo(Disposable);
  // It pairs each request with the latest level, but only hears of levels while somebody listens.
  toGameStream_->Subscribe().AddTo(Disposable);

  // Leads to the same level as GoFromHome, but as the player's own act: it clicks, and a refusal
  // is not logged.
  home_->toGameButton->OnClickAsObservable()
      .Subscribe([this] { GoToLevel(common_->UserData->HighestUnlockedLevel()); })
      .AddTo(Disposable);
  loadNextLevelStream_
      ->Subscribe([this](const data::EndOfGameData& completed) {
        EnterMainLevel(LevelAfter(completed), Cause::Automatic);
      })
      .AddTo(Disposable);
  DailyPuzzlesPaidFor().Subscribe([this] { EnterDailyPuzzle(); }).AddTo(Disposable);
}

// The argument makes no difference: the highest unlocked level is loaded either way.
void GameViewEntity::GoFromHome(bool) {
  EnterMainLevel(common_->UserData->HighestUnlockedLevel(), Cause::Automatic);
}

void GameViewEntity::GoFromEventPopup() {
  // Stricter than EnterMainLevel, which lets a paused state through. Here anything but Valid ends
  // quietly, without the error that an automatic entry would log.
  if (CanGoTo() == TransitionResult::Valid) GoFromHome(false);
}

void GameViewEntity::GoFromCalendar() {
  // The interstitial is asked for only if the puzzle was really entered.
  if (EnterDailyPuzzle()) common_->AdService->ShowPlayDailyInterstitial();
}

void GameViewEntity::SetRackColors(Color border, Color reflection) {
  using namespace presentation;
  exposer_->rackBorder->SetStyle(DiscStyle(border.WithAlpha(look::RackRimAlpha)));
  exposer_->rackReflect->SetStyle(DiscStyle(reflection.WithAlpha(look::RackDiscAlpha)));
}

std::int64_t GameViewEntity::LevelAfter(const data::EndOfGameData& completed) const {
  switch (completed.LevelData.LevelKind()) {
    // Only a main level counts on from itself, so finishing index 41 leads to 42, even if the
    // player has unlocked more. The other kinds go by the profile.
    case data::LevelKindEnum::Main: return completed.LevelData.OverallIndex() + 1;
    case data::LevelKindEnum::ExpertMode: return common_->UserData->HighestUnlockedExpertLevel.Value();
    default: return common_->UserData->HighestUnlockedLevel();
  }
}

void GameViewEntity::EnterMainLevel(std::int64_t level, Cause cause) {
  const TransitionResult result = CanGoTo();
  // A pause does not stop a main level, though it does stop a daily puzzle.
  if (result != TransitionResult::Valid && result != TransitionResult::InvalidIsPaused) {
    if (cause == Cause::Automatic)
      log::Error("Cannot load main level automatically due to {}", NameOf(result));
    return;
  }
  if (cause == Cause::Player) common_->SfxController->PlayClick();
  // Must come before GoTo, or PlayOpening could take the flag of the level before for the new one
  // and not wait.
  levelDataHasValue_.SetValue(false);
  levelLoaderController_->LoadLevel(level);
  GoTo(true);
}

bool GameViewEntity::EnterDailyPuzzle() {
  // The result tells GoFromCalendar whether the puzzle was entered.
  if (CanGoTo() != TransitionResult::Valid) return false;
  common_->SfxController->PlayClick();
  levelDataHasValue_.SetValue(false);
  levelLoaderController_->LoadDailyLevel();
  GoTo(true);
  return true;
}

Observable<Unit> GameViewEntity::DailyPuzzlesPaidFor() const {
  using contracts::RewardedVideoPlacement;
  using contracts::UpdateReason;
  const auto& videos = *common_->RewardedProcessCompletedStream;
  // A replay or retry can be paid for with currency or with a rewarded video. WhereTrue drops the
  // videos whose outcome is false.
  return common_->CurrencyUpdateStream
      ->Where([](const contracts::CurrencyUpdate& update) {
        return update.Reason == UpdateReason::ReplayDailyPuzzle ||
               update.Reason == UpdateReason::RetryDailyPuzzle;
      })
      .AsUnit()
      .Merge(videos.OutcomesOf(RewardedVideoPlacement::DailyPuzzleReplay).WhereTrue().AsUnit(),
             videos.OutcomesOf(RewardedVideoPlacement::DailyPuzzleRetry).WhereTrue().AsUnit());
}

void GameViewEntity::Open(ViewEntity*) {
  // The offer is planned before the opening plays, but shown only near the end of Validate.
  offers_->Plan();
  Tasks.Forget(PlayOpening());
}

void GameViewEntity::Close(ViewEntity&) { PlayClose(exposer_->viewOutPlayableData, false); }

// Coming back to a level, from the shop for instance, does not announce it again.
Task<> GameViewEntity::PlayOpening() {
  // Read before the wait, after which the flag is true in either case. It is true here only if no
  // new level was asked for, and the intro then leaves out the level banner.
  const bool wasLoaded = levelDataHasValue_.Value();
  // Navigation stays blocked until the intro has ended, so that the player cannot leave a
  // half-opened screen.
  BlockNavigation(true);
  co_await levelDataHasValue_.WhereTrue().FirstAsync(Lifetime());
  // The request goes out only after subscribing, since an answer that came at once would otherwise
  // be missed.
  co_await toGameStream_->DoAfterSubscribe([this] { toGame_->GoToGame(); }).FirstAsync(Lifetime());

  // From here on current_ must hold a level, as it is dereferenced without a test.
  SetUpScreen(*current_->Value);
  const auto& intro =
      wasLoaded ? exposer_->viewInWithoutLevelBannerPlayableData : exposer_->viewInPlayableData;
  co_await intro.PlayThenWhilePlayingAsync(Lifetime());
  BlockNavigation(false);
  InformOpened();
}

void GameViewEntity::SetUpScreen(const data::LevelData& level) {
  const data::UserData& profile = *common_->UserData;
  exposer_->ShowButtons(
      data::TutorialStatus::IsHintAndShuffleExplained(level.LevelKind(), TutorialStepFor(level, profile)),
      profile.FirstBonusWordFound());
  exposer_->slots.starBarSlot->SetActive(IsDaily(level));
  levelDataLoader_->DrawClovers(level, common_->Config());
  exposer_->board->RefreshIncentives();
  show_.OnNext();
  // Comes after the listeners of ReadyToOpen, so that the letters are hidden whatever those have
  // done, until their appear animation.
  exposer_->rackLetters->PlayLettersHideAnimation();
}

void GameViewEntity::WaitForOpenedValidation(ViewEntity* from) {
  Tasks.Forget(Validate(*current_->Value, navigation::IdOf(from)));
}

// Takes the level by value, because the coroutine goes on after waits, when current_ may already
// hold another.
Task<> GameViewEntity::Validate(data::LevelData level, ViewEntityId from) {
  const data::UserData& profile = *common_->UserData;
  // This tutorial takes the place of the normal ending: DailyPuzzleTutoEnded is sent instead of
  // Opened, and no planned offer is shown.
  if (IsDaily(level) && IsStepByStep(level, profile)) {
    co_await checks_->DailyPuzzleTuto(level);
    dailyPuzzleTutoEnded_.OnNext();
    co_return InformOpenedValidationComplete();
  }
  // At most one step runs per call. It ends with Continue rather than Complete, and neither the
  // offer nor Opened comes in that call.
  if (auto step = checks_->StartNext(level, Lifetime())) {
    co_await *std::move(step);
    co_return InformOpenedValidationContinue();
  }

  offers_->ShowPlannedOffer();
  shown_.OnNext();
  // Completes before the explanation below, so the validation does not wait for that popup to
  // close.
  CompleteValidation(from);
  if (data::TutorialStatus::IsHintAndShuffleGame(level.LevelKind(), TutorialStepFor(level, profile))) {
    co_await exposer_->hintShuffleExplanationPopup->Explain();
  }
}

// The way back never leads to the end of the level before.
void GameViewEntity::CompleteValidation(ViewEntityId from) {
  // None, an opening with no view before it, gets Home as its way back too. From DailyEndOfGame
  // the way leads to the calendar, and views not listed here complete without naming a target.
  switch (from) {
    case ViewEntityId::None:
    case ViewEntityId::LevelSelection:
    case ViewEntityId::EndOfGame: return InformOpenedValidationComplete(ViewEntityId::Home);
    case ViewEntityId::DailyEndOfGame:
      return InformOpenedValidationComplete(ViewEntityId::DailyPuzzleCalendar);
    default: return InformOpenedValidationComplete();
  }
}

}  // namespace lorvane::game
