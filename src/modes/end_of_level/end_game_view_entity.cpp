/*
 * Takes the end-of-level screen from its preparation to the way out. GoTo plans the visit and
 * dresses the view, Open plays the matching clip, and each WaitForOpenedValidation then has the
 * outro perform one step. The step it returns is kept in step_ until it is Ended, and Leave then
 * goes where the visit's exit points. The visit is shared with the outro, which is how the
 * player's choice gets back here.
 */
#include "modes/end_of_level/end_game_view_entity.h"

#include <algorithm>

#include "contracts/ads/ad_service.h"
#include "contracts/level/end_game_steps.h"
#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"
#include "engine/assets/assets.h"
#include "engine/text/localized_label.h"
#include "hud/common_injectables.h"
#include "hud/wallet/coins_from_reward.h"
#include "modes/end_of_level/end_game_outro.h"
#include "modes/end_of_level/end_game_view_exposer.h"
#include "modes/end_of_level/refused_transition.h"
#include "navigation/views/i_navigation_manager.h"

namespace lorvane::modes {

using contracts::ViewEntityId;
using navigation::TransitionResult;

void EndGameViewEntity::InitializeController() {
  // Jumps to the end of the closing clip without playing it, so the area and the confetti start
  // out inactive.
  view_->endGameAnimationsSerializer->viewOutPlayableData.EvaluateLastFrame();
}

void EndGameViewEntity::EvaluateViewOutLastFrames() const {
  for (const LevelCompleteFrameExposer* frame : view_->Frames()) {
    if (frame->Root->IsActive()) frame->viewOutPlayableData.EvaluateLastFrame();
  }
}

// The order matters: the plan needs to know whether the league button shows, and the Prepare
// methods, the outro and ShowFrame all depend on the new visit.
TransitionResult EndGameViewEntity::GoTo(const data::EndOfGameData& endOfGameData,
                                         const IRemoteConfig& remoteConfig) {
  const data::LevelData& level = endOfGameData.LevelData;
  const bool showsLeague = PrepareLeagueButton();
  // Tests whether there is a score, not how high it is: a score of 0 still counts for the league.
  const EndGamePlan plan = PlanEndGame(level, *common_->UserData, showsLeague && league_->Score());
  visit_ = std::make_shared<EndGameVisit>(EndGameVisit{level, plan, showsLeague});

  view_->WateringCanButton->Object().SetActive(common_->UserData->WateringCanUnlocked());
  PrepareExitButtons();
  PrepareReward(remoteConfig);
  outro_->Begin(visit_, Lifetime());
  ShowFrame();
  return ViewEntity::GoTo(true);
}

// A score of 7 is first shown as 6. A missing score or one of 0 is raised to 1 before the
// subtraction, so the button starts at 0 and not at -1.
bool EndGameViewEntity::PrepareLeagueButton() const {
  const bool shows = league_->RefreshButtonState();
  // One point short, for the outro to add it before the player's eyes.
  if (shows) league_->InitializeValue(std::max(league_->Score().value_or(0), 1) - 1);
  league_->SetInteractable(false);
  return shows;
}

void EndGameViewEntity::PrepareExitButtons() const {
  view_->NextProgression->SetFillAmount(0);
  view_->NextChapterProgression->SetFillAmount(0);

  const EndGamePlan& plan = visit_->Plan;
  // Must match the button that the clips reveal: the reward's clips end on the next chapter
  // button, the plain opening on the next level button. An expert reward therefore puts the next
  // level's wording on the chapter button, since its plan completes just a level.
  Label& label = plan.HasReward() ? *view_->NextChapterButtonLabel : *view_->NextLevelButtonLabel;
  switch (plan.Completed) {
    case Completion::Level: ShowText(label, Text("EndGame/NextLevel", plan.NextLevelNumber)); break;
    case Completion::Chapter: ShowText(label, Text("EndGame/NextChapter")); break;
    case Completion::World: ShowText(label, Text("EndGame/NextWorld")); break;
  }
}

void EndGameViewEntity::PrepareReward(const IRemoteConfig& remoteConfig) const {
  const auto videoStep = static_cast<int>(common_->UserData->EndGameRewardedVideoStep());
  view_->ConfigureRewardedButton(hud::GetCoinsFromEndGameReward(videoStep, remoteConfig));
  if (visit_->Plan.PaysCoins()) view_->ShowCoinsReward(visit_->CoinsReward(remoteConfig));
  if (visit_->Plan.Intro == IntroType::WateringCan) view_->ShowWateringCanReward(EndGameWateringCanReward);
}

void EndGameViewEntity::ShowFrame() const {
  // An earlier visit may have left another frame on, and the frames overlap, so they are all
  // turned off first.
  for (const LevelCompleteFrameExposer* frame : view_->Frames()) frame->Root->SetActive(false);
  const LevelCompleteFrameExposer& frame = view_->FrameOf(visit_->Plan.Completed);
  frame.Root->SetActive(true);
  frame.viewInPlayableData.Play();
}

// As a view loaded for the occasion does, it comes on screen once other threads have read its pictures, so
// that no frame of its opening waits for them.
void EndGameViewEntity::WarmupOpen(ViewEntity*) {
  assets_->ReadAhead(navigation::PicturesUnder(*view_->Root))
      .Subscribe([this] { InformOpeningWarmupComplete(); })
      .AddTo(Disposable);
}

void EndGameViewEntity::Open(ViewEntity*) {
  const EndGameAnimationsSerializer& clips = *view_->endGameAnimationsSerializer;
  // Set before the clip plays, because WaitForOpenedValidation picks its action from it.
  step_ = visit_->FirstStep();
  PlayOpen(visit_->Plan.HasReward() ? clips.viewInRewardedPlayableData : clips.viewInNextPlayableData, true);
}

// Called again after each step. Any step but Ended goes to the outro; Ended leaves the screen.
void EndGameViewEntity::WaitForOpenedValidation(ViewEntity*) {
  Tasks.Forget(step_ == OutroStep::Ended ? Leave(visit_) : PerformStep(step_));
}

Task<> EndGameViewEntity::PerformStep(OutroStep step) {
  // The next step is stored before validation continues, or the same step would be performed
  // again.
  step_ = co_await outro_->Perform(step);
  InformOpenedValidationContinue();
}

// Holds its own reference to the visit, so the exit and the level stay valid across the waits even
// if a new GoTo replaces visit_.
Task<> EndGameViewEntity::Leave(std::shared_ptr<const EndGameVisit> visit) {
  common_->AdService->ShowPostGameInterstitial();
  const bool toLeague = visit->Exit == ExitButtonType::League && league_->HasLeagueInfo();
  // A league exit without league info also ends up here, so the player moves on to the next level.
  if (!toLeague && visit->Exit != ExitButtonType::Calendar) co_return co_await LoadNextLevel(visit->Level);

  // The board that was won is no place to go back to.
  InformOpenedValidationComplete(ViewEntityId::Home);
  const ViewEntityId destination = toLeague ? ViewEntityId::League : ViewEntityId::DailyPuzzleCalendar;
  // The comparison with Valid belongs to the calendar branch alone; TryToGoToLeague reports its
  // success directly.
  if (toLeague ? league_->TryToGoToLeague() : Navigation().GoTo(destination) == TransitionResult::Valid) {
    co_return;
  }
  LogRefusedTransition(NameOf(destination), Navigation().CanGoTo(destination), *common_);
  // Validation is already complete by now, so a refused transition needs another destination, and
  // that is Home.
  co_await FallBackTo(ViewEntityId::Home, &*common_, Lifetime());
}

// Takes the level by value, because the coroutine may be suspended before it sends the request.
Task<> EndGameViewEntity::LoadNextLevel(data::LevelData won) {
  // The board would ignore the request while a latecomer among the popups holds navigation.
  if (Navigation().IsPaused()) {
    BlockNavigation(false);
    co_await WaitWhile([this] { return Navigation().IsPaused(); }, Lifetime());
  }
  InformOpenedValidationComplete();
  loadNextLevel_->OnNext({won});
}

}  // namespace lorvane::modes
