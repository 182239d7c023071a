// The platform's games service, which keeps the player's achievements.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace lorvane::platform {

enum class SignInStatus { Success, InternalError, Canceled };

struct AchievementState {
  std::string Id;
  bool Completed = false;
  // It is a secret, and has been neither revealed nor completed.
  bool Hidden = false;
};

class IGamesService {
 public:
  virtual ~IGamesService() = default;

  // Without asking the player, and by asking.
  virtual Task<SignInStatus> AuthenticateAsync() = 0;
  virtual Task<SignInStatus> ManuallyAuthenticateAsync() = 0;

  virtual void Unlock(const std::string& id) = 0;
  virtual void Reveal(const std::string& id) = 0;
  // All the game's achievements; empty when they cannot be loaded.
  virtual Task<std::vector<AchievementState>> LoadAchievementsAsync() = 0;
  virtual void ShowAchievementsUI() = 0;
};

}  // namespace lorvane::platform
