// A navigation manager that trusts no report: for finding the view that breaks the protocol.
#pragma once

#include <string>

#include "navigation/views/i_navigation_manager.h"

namespace lorvane::navigation {

// A report at the wrong stage, from the wrong view or out of order throws a TransitionException and is not
// passed on. Refused moves are logged as warnings.
class CheckNavigationManagerDecorator final : public INavigationManager {
 public:
  explicit CheckNavigationManagerDecorator(INavigationManager& uncheckedManager);

  ViewState Value() const override { return unchecked_.Value(); }
  ViewEntity* Get(ViewEntityId id) const override { return unchecked_.Get(id); }

  PauseToken Pause(std::string reason) override { return unchecked_.Pause(std::move(reason)); }
  bool TryToResume(PauseToken token) override { return unchecked_.TryToResume(token); }
  bool IsPaused() const override { return unchecked_.IsPaused(); }
  std::string GetPauseIds() const override { return unchecked_.GetPauseIds(); }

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
  INavigationManager& unchecked_;
};

}  // namespace lorvane::navigation
