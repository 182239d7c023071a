/*
 * Opens the drawer from the header's settings button and closes it on the back key, the close
 * button or a tap outside. The pause token is the state these paths share: OpenDrawer() stores
 * one, CloseDrawer() empties it, and IsOpen() only asks whether it is valid. The tutorial's
 * progress lives in the profile instead, and CheckShowTutorial() brings it up to date before
 * deciding whether the popup is due.
 */
#include "shell/side_menu/navigation_drawer_controller.h"

#include "data/profile/user_data.h"
#include "data/tutorial/tutorial_status.h"
#include "engine/scene/scene.h"
#include "hud/common_injectables.h"
#include "hud/header/header_exposer.h"
#include "navigation/popups/popup_binding.h"
#include "navigation/views/i_navigation_manager.h"
#include "navigation/views/navigation_back_stream.h"
#include "presentation/camera/camera_stack_manager.h"
#include "presentation/kit/kit.h"
#include "presentation/sound/sfx_controller.h"
#include "shell/side_menu/drawer_buttons_controller.h"
#include "shell/side_menu/drawer_template.h"
#include "shell/side_menu/drawer_tutorial_popup.h"

namespace lorvane::shell {

void NavigationDrawerController::InitializeController() {
  cameras_->AddCanvasToStack(drawer_->Canvas);
  // Puts the drawer in the pose that ends its slide-out, so it starts closed without playing the
  // animation.
  drawer_->ViewOutPlayableData.EvaluateLastFrame();

  common_->HeaderExposer->SettingsButton->OnClickAsObservable()
      .Where([this] { return common_->NavigationManager->Value().IsAtRest(); })
      .Subscribe([this] { OpenDrawer(); })
      .AddTo(Disposable);

  // Navigation stays paused until every other listener has heard, and so ignored, the same request.
  common_->NavigationBackStream->Where([this] { return IsOpen(); })
      .ObserveAtEndOfFrame()
      .Merge(drawer_->CloseButton->OnClickAsObservable(), drawer_->OutsideButton->OnClickAsObservable())
      .Where([this] { return IsOpen(); })
      .Subscribe([this] { CloseDrawer(); })
      .AddTo(Disposable);

  CheckNavigationTutorialStatus();
}

void NavigationDrawerController::OpenDrawer() {
  opening_.OnNext();
  // An interrupted slide-in turns the back key on again as it ends, so it must be disposed before
  // the key is turned off below.
  slideIn_.Dispose();
  common_->NativeBackStream->Enable(false);
  // The drawer may already be open, for instance when the tutorial's popup closes. The old pause
  // is given back before its token is overwritten, or nothing could lift it later.
  common_->NavigationManager->TryToResume(navigationPauseToken_);
  navigationPauseToken_ = common_->NavigationManager->Pause("Drawer");
  common_->SfxController->PlayClick();
  slideIn_ = drawer_->ViewInPlayableData.PlayThenWhilePlayingAsObservable()
                 .Take(1)
                 .Finally([this] { common_->NativeBackStream->Enable(true); })
                 .Subscribe();
}

void NavigationDrawerController::Dispose() {
  slideIn_.Dispose();
  AbstractController::Dispose();
}

void NavigationDrawerController::CloseDrawer() {
  // The exchange empties the member before TryToResume runs, so IsOpen() is already false for
  // whatever reacts to the resumption.
  common_->NavigationManager->TryToResume(std::exchange(navigationPauseToken_, {}));
  drawer_->ViewOutPlayableData.Play();
}

std::optional<Observable<Unit>> NavigationDrawerController::CheckShowTutorial() {
  CheckNavigationTutorialStatus();
  if (Tutorial() != TutorialState::Todo) return std::nullopt;
  // Stored before the popup is displayed, so a second call returns nothing even while the first
  // popup is still up.
  SetTutorial(TutorialState::Done);
  return tutorialPopup_->DisplayPopup().Do([this] { OpenDrawer(); });
}

void NavigationDrawerController::CheckNavigationTutorialStatus() {
  const std::int64_t step = common_->UserData->MainTutorialStep.Value();
  if (Tutorial() == TutorialState::Todo &&
      !data::TutorialStatus::IsTutorialEnded(data::LevelKindEnum::Main, step)) {
    SetTutorial(TutorialState::NotApplicable);
  }
}

NavigationDrawerController::TutorialState NavigationDrawerController::Tutorial() const {
  return static_cast<TutorialState>(common_->UserData->NavigationTutorialShown());
}

void NavigationDrawerController::SetTutorial(TutorialState state) {
  common_->UserData->SetNavigationTutorialShown(static_cast<int>(state));
}

void NavigationDrawerInstaller(Container& container) {
  container.BindFactory<hud::NavigationDrawerExposer>([](Container& services) {
    presentation::Kit kit(services, services.Resolve<Scene>().Root().AddChild("Drawer"));
    return std::make_shared<hud::NavigationDrawerExposer>(BuildNavigationDrawer(kit));
  });
  navigation::BindPopupFlowEntity<NavigationDrawerTutorialPopupFlowEntity>(container,
                                                                           BuildNavigationDrawerTutorial);
  BindController<NavigationDrawerController>(container);
  BindController<DrawerButtonsController>(container);
}

}  // namespace lorvane::shell
