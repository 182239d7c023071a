// The base of every full-screen view: its side of a move. See docs/views.md.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/observable.h"
#include "engine/render/sprite.h"
#include "foundation/abstract_controller.h"
#include "navigation/views/view_state.h"

namespace lorvane::inline engine {
class SceneObject;
}

namespace lorvane::contracts {
class INavigationBlockedStream;
}

namespace lorvane::presentation {
class PlayableAssetData;
class SfxController;
}  // namespace lorvane::presentation

namespace lorvane::navigation {

class INavigationManager;

// What the images under `root` show, shown or hidden: for Assets::ReadAhead before a view comes on screen.
std::vector<Sprite> PicturesUnder(const SceneObject& root);

class ViewEntity : public AbstractController<> {
 public:
  ViewEntityId Id() const { return id_; }

  // From the current view to this one.
  TransitionResult CanGoTo() const;
  TransitionResult GoTo(bool ignorePause = false);
  // What a button does: goes there with a click, or does nothing and answers false.
  bool TryToGoTo();

  virtual bool CanGoBack() const { return true; }
  virtual TransitionType GetTransitionType(ViewEntity* from) const;

  // The stages of a move, in order. Each must end, at once or later, with its report; these report at once.
  // `from` is null on the first move.
  virtual void WarmupClose(ViewEntity& to);
  virtual void WarmupOpen(ViewEntity* from);
  virtual void Close(ViewEntity& to);
  virtual void Open(ViewEntity* from);
  virtual void WaitForClosedValidation(ViewEntity& to);
  virtual void WaitForOpenedValidation(ViewEntity* from);

 protected:
  explicit ViewEntity(ViewEntityId id) : id_(id) {}

  void InitializeController() override {}

  INavigationManager& Navigation() const;
  void BlockNavigation(bool blocked) const;
  // TryToGoTo at each request, for as long as the view lives.
  void EnterOn(const Observable<Unit>& requests);

  void InformClosingWarmupComplete();
  void InformOpeningWarmupComplete();
  void InformOpeningWarmupFailed();
  void InformClosed();
  void InformOpened();
  void InformClosedValidationComplete(bool stopProcess = false);
  // WaitForOpenedValidation is called again, with this view as `from`.
  void InformOpenedValidationContinue();
  void InformOpenedValidationComplete();
  // Going back then leads to that view, whatever came before.
  void InformOpenedValidationComplete(ViewEntityId overrideFrom);
  void InformOpenedValidationComplete(ViewEntity* overrideFrom);

  // Report InformOpened or InformClosed when the animation ends, with input blocked until then if asked.
  void PlayOpen(const presentation::PlayableAssetData& animation, bool blockNavigation);
  void PlayOpen(const Observable<Unit>& animationEnded, bool blockNavigation);
  void PlayClose(const presentation::PlayableAssetData& animation, bool blockNavigation);

  // When set, every opened validation that completes makes it the view to go back to.
  std::optional<ViewEntityId> OverriddenBack;

 private:
  void ReportAfter(const Observable<Unit>& animationEnded, bool blockNavigation,
                   void (ViewEntity::*report)());

  ViewEntityId id_;
  Inject<INavigationManager> manager_{*this};
  Inject<contracts::INavigationBlockedStream> blocked_{*this};
  Inject<presentation::SfxController> clickSound_{*this};
};

}  // namespace lorvane::navigation
