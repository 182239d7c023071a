/*
 * Starts navigation in the game scene and keeps three links going: back requests reach the
 * navigation manager, view changes reach the active-view report, and the blocked flag switches the
 * native back key and the raycast blocker. The links are made before InitState runs, so that the
 * block it raises already reaches them.
 */
#include "shell/navigation/navigation_controller.h"

#include "contracts/level/game_entry.h"
#include "contracts/navigation/active_view.h"
#include "contracts/navigation/navigation_blocked_stream.h"
#include "data/profile/user_data.h"
#include "data/tutorial/tutorial_status.h"
#include "engine/core/log.h"
#include "foundation/back_key/native_back_stream.h"
#include "foundation/frame_pace/frame_pace.h"
#include "hud/common_injectables.h"
#include "hud/flights/front_exposer.h"
#include "hud/screens/home_view_exposer.h"
#include "native/attribution/singular_service.h"
#include "navigation/views/i_navigation_manager.h"
#include "navigation/views/navigation_back_stream.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::shell {
namespace {

using contracts::ViewEntityId;
using navigation::TransitionResult;
using navigation::ViewState;

// Lets every controller of the scene start before anything moves.
constexpr Seconds FirstMoveDelay{0.05};

}  // namespace

void NavigationController::InitializeController() {
  FollowBackRequests();
  ReportActiveView();
  FollowBlockedFlag();
  Tasks.Forget(InitState());
}

void NavigationController::FollowBackRequests() {
  common_->NavigationBackStream
      ->Subscribe([this] {
        // A back request that leads nowhere stays silent.
        if (common_->NavigationManager->TryToGoBack()) common_->SfxController->PlayClick();
      })
      .AddTo(Disposable);
}

void NavigationController::ReportActiveView() {
  // Until the first view is entered there is no current one, and such states are not reported.
  common_->NavigationManager->Where([](const ViewState& state) { return state.Current != nullptr; })
      .Subscribe([this](const ViewState& state) { activeViewReport_->SetActiveView(state.CurrentId()); })
      .AddTo(Disposable);
}

void NavigationController::FollowBlockedFlag() {
  // The initial false puts both switches in a known state before any flag arrives. Repeats are
  // dropped: false, false, true reaches the subscriber as false, true.
  common_->NavigationBlockedStream->StartWith(false)
      .DistinctUntilChanged()
      .Subscribe([this](bool blocked) {
        common_->NativeBackStream->Enable(!blocked);
        common_->FrontExposer->EnableRaycastBlocker(blocked);
      })
      .AddTo(Disposable);
}

// Holds navigation in two ways during the delay, by the manager's pause and by the blocked flag,
// and lifts both before EnterFirstView asks for a transition.
Task<> NavigationController::InitState() {
  const contracts::PauseToken pause = common_->NavigationManager->Pause("InitState");
  common_->NavigationBlockedStream->BlockNavigation(true);
  co_await Delay(FirstMoveDelay, Lifetime());
  common_->NavigationManager->TryToResume(pause);
  common_->NavigationBlockedStream->BlockNavigation(false);

  mmpService_->TrackGameReady();
  framePace_->Start();
  EnterFirstView();
}

void NavigationController::EnterFirstView() {
  const std::int64_t step = common_->UserData->MainTutorialStep.Value();
  // A player still in the tutorial goes straight into a game. The return matters: without it the
  // transition to home would be requested as well.
  if (data::TutorialStatus::StartsInTutorialGame(data::LevelKindEnum::Main, step)) {
    home_->tutoTransitionPlayableData.Play();
    game_->GoFromHome(false);
    return;
  }
  const TransitionResult result =
      common_->NavigationManager->TransitTo(ViewEntityId::Home, ViewEntityId::None, false, true);
  if (result != TransitionResult::Valid)
    log::Error("Cannot start due to invalid transitTo {}", NameOf(result));
}

}  // namespace lorvane::shell
