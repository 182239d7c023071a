/*
 * Runs home through the steps of a view: warming up, opening, greeting, and closing again.
 * WarmupOpen sets the buttons to the player's progress and may show a cross promotion, Open plays
 * the way in, and WaitForOpenedValidation sets off the popups of HomeChecks, whose answer Apply
 * turns into a report or a move elsewhere. Steps that take time report their end through the
 * Inform calls. HomeInstaller builds the view and binds all of this.
 */
#include "shell/home/home_view_entity.h"

#include "backend/crosspromo/cross_promo_display.h"
#include "contracts/ads/ad_service.h"
#include "contracts/level/game_entry.h"
#include "data/profile/user_data.h"
#include "engine/core/clock.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "navigation/views/bind_view_entity.h"
#include "navigation/views/i_navigation_manager.h"
#include "presentation/assets/template.h"
#include "presentation/camera/camera_stack_manager.h"
#include "presentation/kit/kit.h"
#include "shell/home/home_template.h"

namespace lorvane::shell {

using contracts::ViewEntityId;

// The level itself counts: a player whose highest unlocked level is 50 gets the promotion, one at
// 49 does not.
constexpr int FirstCrossPromoLevel = 50;

void HomeViewEntity::InitializeController() {
  // Puts the view at the start of its entrance straight away, so that the buttons are not seen in
  // place before they pop in.
  exposer_->fromLoadingViewInPlayableData.EvaluateFirstFrame();
  // Every request starts a new run of the checks. Switch lets go of the previous run, so a late
  // answer from it can no longer reach Apply.
  checkOpenedPopup_.Select([this] { return checks_->Run(); })
      .Switch()
      .Subscribe([this](HomeCheckState state) { Apply(state); })
      .AddTo(Disposable);
}

void HomeViewEntity::WarmupOpen(ViewEntity*) {
  EnableExpertMode();
  EnableDailyPuzzle();
  EnableCollection();
  // The warm-up is not over when this method returns; the task reports it at its own end.
  Tasks.Forget(CheckCrossPromoAsync());
}

Task<> HomeViewEntity::CheckCrossPromoAsync() {
  if (userData_->HighestUnlockedMainLevel.Value() >= FirstCrossPromoLevel) {
    adService_->HideBanner();
    co_await crossPromo_->DisplayAsync(Lifetime());
    // The entity may have gone while the promotion was up. This then throws, and neither the
    // banner nor the report below is touched.
    Lifetime().ThrowIfCancellationRequested();
    adService_->ShowBanner();
  }
  // Outside the condition, because players below the promotion level must get their warm-up
  // reported too.
  InformOpeningWarmupComplete();
}

void HomeViewEntity::Open(ViewEntity* from) {
  hasOpened_ = true;
  // No previous view means that home follows the loading screen, so the buttons gather around the
  // logo; otherwise the ordinary way in is played.
  PlayOpen(from ? exposer_->viewInPlayableData : exposer_->fromLoadingViewInPlayableData, true);
}

void HomeViewEntity::WaitForOpenedValidation(ViewEntity*) { checkOpenedPopup_.OnNext(); }

void HomeViewEntity::WarmupClose(ViewEntity& to) {
  // The interstitial belongs to the way into a game; leaving for any other view shows none.
  if (to.Id() == ViewEntityId::Game) adService_->ShowPostHomeInterstitial();
  InformClosingWarmupComplete();
}

void HomeViewEntity::Close(ViewEntity&) {
  PlayClose(hasOpened_ ? exposer_->viewOutPlayableData : exposer_->tutoTransitionPlayableData, false);
}

void HomeViewEntity::EnableExpertMode() {
  const bool isExpert = userData_->ExpertModeUnlocked();
  exposer_->expertModeFrame->SetActive(isExpert);
  exposer_->decorationFrame->SetActive(!isExpert);
}

void HomeViewEntity::EnableDailyPuzzle() {
  const bool unlocked = userData_->DailyPuzzleUnlocked();
  exposer_->dailyPuzzleButton->Object().SetActive(unlocked);
  // Compares dates: a puzzle completed today hides the bubble, one completed yesterday brings it
  // back.
  exposer_->dailyPuzzleAlert->SetActive(unlocked &&
                                        clock_->Today() > userData_->DailyPuzzleLastCompletedPuzzleDate());
}

void HomeViewEntity::EnableCollection() {
  exposer_->collectionButton->Object().SetActive(userData_->CollectiblesUnlocked.Value());
}

void HomeViewEntity::Apply(HomeCheckState state) {
  if (state == HomeCheckState::Continue) return InformOpenedValidationContinue();

  // Reported before any move below, so the greeting is closed by the time another view is asked
  // for. Finished matches none of the moves and leaves the player at home.
  InformOpenedValidationComplete();
  if (state == HomeCheckState::ToGame) game_->GoFromHome(true);
  if (state == HomeCheckState::ToTeam) Navigation().GoTo(ViewEntityId::Team);
  if (state == HomeCheckState::ToCalendar) Navigation().GoTo(ViewEntityId::DailyPuzzleCalendar);
}

void HomeInstaller(Container& container) {
  // Bound before the view is built, because the play button in it loads its ornament from this
  // address.
  presentation::BindTemplate(container, std::string(PlayButtonOrnamentAddress), BuildPlayButtonOrnament);
  presentation::Kit kit(container, container.Resolve<Scene>().Root().AddChild("Home"));
  container.BindValue(BuildHomeView(kit));
  container.Resolve<presentation::CameraStackManager>().AddCanvasToStack(kit.Root().Get<Canvas>());
  container.Bind<HomeChecks>();
  navigation::BindViewEntity<HomeViewEntity>(container);
}

}  // namespace lorvane::shell
