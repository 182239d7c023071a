// The state machine behind every change of view: it asks the two views for one stage at a time.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/inject.h"
#include "navigation/views/i_navigation_manager.h"

namespace lorvane::navigation {

// Views may report from inside the call that asks them, so a whole move can run inside TransitTo. Each step
// therefore works on a copy of the state, stores it, and calls the view last. Reports are trusted.
class NavigationManager final : public INavigationManager, public INavigationHistory, public Injectable {
 public:
  NavigationManager();

  ViewState Value() const override { return state_.Value(); }
  ReadOnlyReactiveProperty<std::vector<ViewEntity*>> History() const override { return history_; }
  ViewEntity* Get(ViewEntityId id) const override;

  PauseToken Pause(std::string reason) override;
  bool TryToResume(PauseToken token) override;
  bool IsPaused() const override { return !pauses_.empty(); }
  std::string GetPauseIds() const override;

  using INavigationManager::CanTransitTo;
  using INavigationManager::TransitTo;
  TransitionResult CanTransitTo(ViewEntity* to, ViewEntity* from, bool isBack) const override;
  TransitionResult TransitTo(ViewEntity* to, ViewEntity* from, bool isBack, bool ignorePause) override;

  void InformClosingWarmupComplete(ViewEntity& view) override;
  void InformOpeningWarmupComplete(ViewEntity& view) override;
  void InformOpeningWarmupFailed(ViewEntity& view) override;
  void InformClosed(ViewEntity& view) override;
  void InformOpened(ViewEntity& view) override;
  void InformClosedValidationComplete(ViewEntity& view, bool stopProcess) override;
  void InformOpenedValidationContinue(ViewEntity& view) override;
  void InformOpenedValidationComplete(ViewEntity& view) override;
  void InformOpenedValidationCompleteAndOverrideHistory(ViewEntity& view, ViewEntity* overrideFrom) override;

 private:
  struct Snapshot {
    ViewState State;
    std::vector<ViewEntity*> History;
  };

  void RecordMove(ViewEntity& to, bool isBack);
  void StartNextStage(ViewState state);
  void StartAnimations(ViewEntity& to, ViewEntity* from, TransitionType type);
  ViewEntity* BackTarget() const;

  InjectAll<ViewEntity> views_{*this};
  ReactiveProperty<ViewState> state_;
  ReactiveProperty<std::vector<ViewEntity*>> history_;
  Snapshot beforeMove_;
  // Reasons, by token number.
  std::map<int, std::string> pauses_;
  int tokenCounter_ = 0;
};

}  // namespace lorvane::navigation
