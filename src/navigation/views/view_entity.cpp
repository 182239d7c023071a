/*
 * Connects a view to the navigation manager in both directions. Requests to enter go out through
 * TransitTo, and each stage the manager asks for is answered by the matching Inform call, which
 * passes this view as the sender. A view that animates can override Open or Close and use PlayOpen
 * or PlayClose there, which hold the report back until the animation's stream emits.
 */
#include "navigation/views/view_entity.h"

#include "contracts/navigation/navigation_blocked_stream.h"
#include "engine/ui/image.h"
#include "navigation/views/i_navigation_manager.h"
#include "presentation/animation/playable_asset_data.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::navigation {

std::vector<Sprite> PicturesUnder(const SceneObject& root) {
  std::vector<Sprite> pictures;
  // One entry per image: a sprite shared by two images is listed twice.
  for (const Ref<Image>& image : root.GetAllInChildren<Image>()) pictures.push_back(image->GetSprite());
  return pictures;
}

TransitionResult ViewEntity::CanGoTo() const { return manager_->CanGoTo(id_); }

// The view being left is read from the manager at the moment of the call. Before the first move it
// is null.
TransitionResult ViewEntity::GoTo(bool ignorePause) {
  return manager_->TransitTo(this, manager_->Value().Current, false, ignorePause);
}

bool ViewEntity::TryToGoTo() {
  // The click comes after the request, so a refused one stays silent. Stages of the move may
  // already have run by then, since views can report from inside TransitTo.
  if (GoTo() != TransitionResult::Valid) return false;
  clickSound_->PlayClick();
  return true;
}

TransitionType ViewEntity::GetTransitionType(ViewEntity*) const { return TransitionType::Cross; }

// An override of a stage that neither calls the default nor reports by itself leaves the move
// waiting there.
void ViewEntity::WarmupClose(ViewEntity&) { InformClosingWarmupComplete(); }

void ViewEntity::WarmupOpen(ViewEntity*) { InformOpeningWarmupComplete(); }

void ViewEntity::Close(ViewEntity&) { InformClosed(); }

void ViewEntity::Open(ViewEntity*) { InformOpened(); }

void ViewEntity::WaitForClosedValidation(ViewEntity&) { InformClosedValidationComplete(); }

void ViewEntity::WaitForOpenedValidation(ViewEntity*) { InformOpenedValidationComplete(); }

INavigationManager& ViewEntity::Navigation() const { return *manager_; }

void ViewEntity::BlockNavigation(bool blocked) const { blocked_->BlockNavigation(blocked); }

void ViewEntity::EnterOn(const Observable<Unit>& requests) {
  requests.Subscribe([this] { TryToGoTo(); }).AddTo(Disposable);
}

void ViewEntity::InformClosingWarmupComplete() { manager_->InformClosingWarmupComplete(*this); }

void ViewEntity::InformOpeningWarmupComplete() { manager_->InformOpeningWarmupComplete(*this); }

void ViewEntity::InformOpeningWarmupFailed() { manager_->InformOpeningWarmupFailed(*this); }

void ViewEntity::InformClosed() { manager_->InformClosed(*this); }

void ViewEntity::InformOpened() { manager_->InformOpened(*this); }

void ViewEntity::InformClosedValidationComplete(bool stopProcess) {
  manager_->InformClosedValidationComplete(*this, stopProcess);
}

void ViewEntity::InformOpenedValidationContinue() { manager_->InformOpenedValidationContinue(*this); }

void ViewEntity::InformOpenedValidationComplete() {
  // OverriddenBack replaces the plain report with the one that rewrites history. The overloads
  // that take an argument do not look at it.
  if (OverriddenBack) return InformOpenedValidationComplete(*OverriddenBack);
  manager_->InformOpenedValidationComplete(*this);
}

void ViewEntity::InformOpenedValidationComplete(ViewEntityId overrideFrom) {
  InformOpenedValidationComplete(manager_->Get(overrideFrom));
}

void ViewEntity::InformOpenedValidationComplete(ViewEntity* overrideFrom) {
  manager_->InformOpenedValidationCompleteAndOverrideHistory(*this, overrideFrom);
}

void ViewEntity::PlayOpen(const presentation::PlayableAssetData& animation, bool blockNavigation) {
  PlayOpen(animation.PlayThenWhilePlayingAsObservable(), blockNavigation);
}

void ViewEntity::PlayOpen(const Observable<Unit>& animationEnded, bool blockNavigation) {
  ReportAfter(animationEnded, blockNavigation, &ViewEntity::InformOpened);
}

void ViewEntity::PlayClose(const presentation::PlayableAssetData& animation, bool blockNavigation) {
  ReportAfter(animation.PlayThenWhilePlayingAsObservable(), blockNavigation, &ViewEntity::InformClosed);
}

// Each emission of the stream unblocks and reports again, so it should emit once per animation.
void ViewEntity::ReportAfter(const Observable<Unit>& animationEnded, bool blockNavigation,
                             void (ViewEntity::*report)()) {
  // Blocked before subscribing: a stream that emits during Subscribe would otherwise unblock first
  // and leave input blocked.
  if (blockNavigation) BlockNavigation(true);
  animationEnded
      .Subscribe([this, blockNavigation, report] {
        // Unblocked before the report, because the report can start the next stage at once, and
        // that stage may block input for itself.
        if (blockNavigation) BlockNavigation(false);
        (this->*report)();
      })
      .AddTo(Disposable);
}

}  // namespace lorvane::navigation
