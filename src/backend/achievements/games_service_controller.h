// Signs in to the games service and reports the achievements that play earns.
#pragma once

#include <span>
#include <string_view>

#include "backend/achievements/achievements.h"
#include "backend/achievements/i_games_service_controller.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline foundation {
class Settings;
}

namespace lorvane::data {
class UserData;
struct EndOfGameData;
}  // namespace lorvane::data

namespace lorvane::contracts {
class ICollectibleCategoryCompletedStream;
class ICollectionProgress;
class IDailyPuzzleProgress;
class IDailyPuzzleScoreUpdateStream;
class IFoundWordStream;
class ILeaderboardStatus;
class ILevelCompleteStream;
}  // namespace lorvane::contracts

namespace lorvane::backend {

class GamesServiceController final : public AbstractController<GamesServiceController>,
                                     public IGamesServiceController {
 public:
  bool Enabled() const override { return status_ != SignInStatus::InternalError; }
  bool Authenticated() const override { return status_ == SignInStatus::Success; }
  void ShowAchievementsUI() override { service_->ShowAchievementsUI(); }
  Task<SignInStatus> ManuallyAuthenticate() override;

 private:
  using Milestones = std::span<const achievement::Milestone>;

  void InitializeController() override;
  void FollowPlay();
  void FollowTournaments();
  void OnLevelComplete(const data::EndOfGameData& completed);

  Task<SignInStatus> AwaitSignIn(Task<SignInStatus> signIn);
  // Unlocks what the saved progress has already earned, as after a new installation.
  Task<> Restore();

  std::string IdOf(std::string_view role) const;
  void Unlock(std::string_view role);
  void UnlockAt(Milestones milestones, int value);
  void Reveal(std::string_view role);

  Inject<platform::IGamesService> service_{*this};
  Inject<Settings> settings_{*this};
  Inject<data::UserData> userData_{*this};
  Inject<contracts::ILevelCompleteStream> levelComplete_{*this};
  Inject<contracts::IFoundWordStream> foundWords_{*this};
  Inject<contracts::ICollectibleCategoryCompletedStream> categoryCompleted_{*this};
  Inject<contracts::ICollectionProgress> collection_{*this};
  Inject<contracts::ILeaderboardStatus> leaderboard_{*this};
  Inject<contracts::IDailyPuzzleScoreUpdateStream> dailyScores_{*this};
  Inject<contracts::IDailyPuzzleProgress> dailyPuzzles_{*this};

  // Of the last sign-in. Until there has been one, the service counts as absent.
  SignInStatus status_ = SignInStatus::InternalError;
};

}  // namespace lorvane::backend
