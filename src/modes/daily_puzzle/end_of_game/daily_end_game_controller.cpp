/*
 * Waits for the end of a daily puzzle, opens its end screen, and turns taps on that screen into a
 * replay or a return to the calendar. Navigation is blocked from the last word on, so that nothing
 * else opens before the screen does. The installer builds the view and binds it before the
 * controller that listens to its buttons.
 */
#include "modes/daily_puzzle/end_of_game/daily_end_game_controller.h"

#include "contracts/ads/ad_service.h"
#include "contracts/level/level_streams.h"
#include "contracts/navigation/navigation_blocked_stream.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "foundation/binding.h"
#include "hud/common_injectables.h"
#include "modes/daily_puzzle/end_of_game/daily_end_game_exposer.h"
#include "modes/daily_puzzle/end_of_game/daily_end_game_view_entity.h"
#include "modes/daily_puzzle/replay_vendor.h"
#include "modes/end_of_level/refused_transition.h"
#include "navigation/views/bind_view_entity.h"
#include "navigation/views/i_navigation_manager.h"
#include "presentation/camera/camera_stack_manager.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::modes {
namespace {

using navigation::TransitionResult;

constexpr auto Calendar = contracts::ViewEntityId::DailyPuzzleCalendar;

bool IsDaily(const data::LevelData& level) { return level.LevelKind() == data::LevelKindEnum::DailyPuzzle; }

}  // namespace

// A found word does not say which level it belongs to, so it is paired with the level loaded last;
// before a level has loaded, WithLatestFrom lets nothing through.
void DailyPuzzleEndGameController::InitializeController() {
  // The screen's way in lifts the block.
  common_->FoundWordStream->Where(&data::FoundWordData::IsLast)
      .WithLatestFrom(*common_->LevelDataLoadedStream,
                      [](const data::FoundWordData&, const data::LevelData& level) { return IsDaily(level); })
      .WhereTrue()
      .Subscribe([this] { common_->NavigationBlockedStream->BlockNavigation(true); })
      .AddTo(Disposable);
  levelCompleteStream_
      ->Subscribe([this](const data::EndOfGameData& completed) {
        // The stream carries the end of other kinds of level too, and those are not for this
        // screen.
        if (IsDaily(completed.LevelData)) ShowEndGame(completed);
      })
      .AddTo(Disposable);
  WatchButtons();
}

void DailyPuzzleEndGameController::WatchButtons() {
  // The two buttons belong to different sets of controls, one for a day that lacks a star and one
  // for a full day, but lead to the same place.
  exposer_->ReturnToDailyPuzzleMenuButton->OnClickAsObservable()
      .Merge(exposer_->DailyPuzzleCompletedButton->OnClickAsObservable())
      .Subscribe([this] { ReturnToCalendar(); })
      .AddTo(Disposable);
  exposer_->ReplayWithCoinsButton->OnClickAsObservable()
      .Subscribe([this] { replays_->SellForCoins(EndOfGameRetry); })
      .AddTo(Disposable);
  exposer_->ReplayWithAdButton->OnClickAsObservable()
      .Subscribe([this] { replays_->SellForVideo(EndOfGameRetry); })
      .AddTo(Disposable);
}

// GoTo records the result before it asks for the transition, so the stars are handed over even
// when the screen is refused. The player is then taken to the calendar instead of staying on the
// finished board.
void DailyPuzzleEndGameController::ShowEndGame(const data::EndOfGameData& completed) {
  const TransitionResult result = view_->GoTo(completed, common_->Config());
  if (result == TransitionResult::Valid) return;
  LogRefusedTransition("daily puzzle endGame", result, *common_);
  Tasks.Forget(FallBackTo(Calendar, &*common_, Lifetime()));
}

void DailyPuzzleEndGameController::ReturnToCalendar() const {
  // Checked before the click and the advertisement, so neither happens when the calendar can't be
  // entered.
  if (common_->NavigationManager->CanGoTo(Calendar) != TransitionResult::Valid) return;
  common_->SfxController->PlayClick();
  common_->AdService->ShowPostDailyPuzzleInterstitial();
  common_->NavigationManager->GoTo(Calendar);
}

void DailyPuzzleEndGameInstaller(Container& container) {
  presentation::Kit kit(container, container.Resolve<Scene>().Root().AddChild("DailyEndGame"));
  container.BindValue(BuildDailyPuzzleEndGameView(kit));
  container.Resolve<presentation::CameraStackManager>().AddCanvasToStack(kit.Root().Get<Canvas>());
  navigation::BindViewEntity<DailyPuzzleEndGameViewEntity>(container);
  BindController<DailyPuzzleEndGameController>(container);
}

}  // namespace lorvane::modes
