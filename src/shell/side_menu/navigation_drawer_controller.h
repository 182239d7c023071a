// Opens and closes the side menu, which pauses navigation for as long as it is open.
#pragma once

#include <optional>

#include "contracts/navigation/navigation_pause.h"
#include "engine/core/subject.h"
#include "foundation/abstract_controller.h"

namespace lorvane::presentation {
class CameraStackManager;
}
namespace lorvane::hud {
class CommonInjectables;
struct NavigationDrawerExposer;
}  // namespace lorvane::hud

namespace lorvane::shell {

class NavigationDrawerTutorialPopupFlowEntity;

class NavigationDrawerController final : public AbstractController<> {
 public:
  // Stored in the profile.
  enum class TutorialState { Todo, NotApplicable, Done };

  bool IsOpen() const { return navigationPauseToken_.IsValid(); }
  void OpenDrawer();
  void CloseDrawer();
  // Just before each slide-in.
  Observable<Unit> Opening() const { return opening_; }

  // The tutorial's closed stream, if it is due. The menu opens by itself when it closes.
  std::optional<Observable<Unit>> CheckShowTutorial();

  void Dispose() override;

 private:
  void InitializeController() override;
  // Players who meet the menu during the main tutorial need none for it.
  void CheckNavigationTutorialStatus();
  TutorialState Tutorial() const;
  void SetTutorial(TutorialState state);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<hud::NavigationDrawerExposer> drawer_{*this};
  Inject<presentation::CameraStackManager> cameras_{*this};
  Inject<NavigationDrawerTutorialPopupFlowEntity> tutorialPopup_{*this};
  contracts::PauseToken navigationPauseToken_;
  Subject<Unit> opening_;
  // Holds the back key off until the menu has slid in.
  Subscription slideIn_;
};

void NavigationDrawerInstaller(Container& container);

}  // namespace lorvane::shell
