// What the side menu and the debug options ask of the games service.
#pragma once

#include "platform/games_service.h"

namespace lorvane::backend {

class IGamesServiceController {
 public:
  using SignInStatus = platform::SignInStatus;

  virtual ~IGamesServiceController() = default;

  // The service is there, though the player may have declined to sign in.
  virtual bool Enabled() const = 0;
  virtual bool Authenticated() const = 0;
  virtual void ShowAchievementsUI() = 0;
  // The sign-in goes on if the task is dropped.
  virtual Task<SignInStatus> ManuallyAuthenticate() = 0;
};

// For a build without a games service.
class NoGamesServiceController final : public IGamesServiceController {
 public:
  bool Enabled() const override { return false; }
  bool Authenticated() const override { return false; }
  void ShowAchievementsUI() override {}
  Task<SignInStatus> ManuallyAuthenticate() override { return CompletedTask(SignInStatus::InternalError); }
};

}  // namespace lorvane::backend
