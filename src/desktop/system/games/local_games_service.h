// The desktop's games service. Achievements are kept in "achievements.json".
#pragma once

#include "desktop/system/games/listed_achievement.h"
#include "engine/core/inject.h"
#include "engine/core/json.h"
#include "engine/core/lifecycle.h"
#include "engine/core/subject.h"
#include "platform/games_service.h"

namespace lorvane::platform {
class IFiles;
class Journal;
}  // namespace lorvane::platform

namespace lorvane::inline foundation {
class Settings;
}

namespace lorvane::desktop {

// The settings "games_silent_sign_in" and "games_manual_sign_in" say how each sign-in ends: "success",
// "error" or "canceled". Marks that could not be written are written with the next, or at the quit.
class LocalGamesService final : public platform::IGamesService, public Injectable, public IDisposable {
 public:
  Task<platform::SignInStatus> AuthenticateAsync() override { return SignIn("games_silent_sign_in"); }
  Task<platform::SignInStatus> ManuallyAuthenticateAsync() override { return SignIn("games_manual_sign_in"); }

  void Unlock(const std::string& id) override { Mark("unlock", id); }
  void Reveal(const std::string& id) override { Mark("reveal", id); }
  Task<std::vector<platform::AchievementState>> LoadAchievementsAsync() override;
  void ShowAchievementsUI() override;

  void Dispose() override { Save(); }

  // For whoever draws the list.
  Observable<std::vector<ListedAchievement>> ListRequested() const { return listRequested_; }

 private:
  void OnInjected() override;
  Task<platform::SignInStatus> SignIn(std::string_view setting);
  void Mark(std::string_view change, const std::string& id);
  void Save();
  std::vector<ListedAchievement> List() const;

  Inject<platform::IFiles> files_{*this};
  Inject<platform::Journal> journal_{*this};
  Inject<Settings> settings_{*this};
  // Each id with the last change made to it.
  Json marks_;
  bool unsaved_ = false;
  bool signedIn_ = false;
  Subject<std::vector<ListedAchievement>> listRequested_;
};

}  // namespace lorvane::desktop
