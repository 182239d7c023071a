/*
 * Turns events of play into achievements on the platform's games service. Subscriptions to levels,
 * words, categories, daily puzzles and tournaments run from the start, but Unlock and Reveal do
 * nothing until a sign-in has produced a status other than InternalError. Each such sign-in also
 * checks the run of days and compares saved progress with what the service has recorded, which
 * makes up for levels and categories missed before.
 */
#include "backend/achievements/games_service_controller.h"

#include <algorithm>

#include "contracts/collections/collection_progress.h"
#include "contracts/daily/daily_puzzle.h"
#include "contracts/level/level_streams.h"
#include "contracts/tournament/leaderboard_state.h"
#include "data/profile/user_data.h"
#include "foundation/settings/settings.h"

namespace lorvane::backend {

namespace {

using contracts::LeaderboardState;
using TournamentInfo = std::optional<contracts::LeaderboardInfo>;

constexpr int PodiumPlaces = 3;

// Returns -1 unless the player is in a group of a current period, which lets FollowTournaments
// filter out every other state.
std::int64_t JoinedPeriodId(const TournamentInfo& info) {
  return info && info->CurrentPeriodInfo && info->State == LeaderboardState::InGroup
             ? info->CurrentPeriodInfo->Id
             : -1;
}

bool IsOnPodium(const TournamentInfo& info) {
  if (!info || info->State != LeaderboardState::HasResult || !info->ResultInfo) return false;
  return info->ResultInfo->UserPosition >= 1 && info->ResultInfo->UserPosition <= PodiumPlaces;
}

}  // namespace

void GamesServiceController::InitializeController() {
  // The sign-in is not waited for, so the subscriptions below are set up whether or not it
  // succeeds.
  Tasks.Forget(AwaitSignIn(service_->AuthenticateAsync()));
  FollowPlay();
  FollowTournaments();
}

Task<IGamesServiceController::SignInStatus> GamesServiceController::ManuallyAuthenticate() {
  // Goes through AwaitSignIn like the automatic sign-in, so a later success by hand restores
  // progress too.
  return ToObservable(AwaitSignIn(service_->ManuallyAuthenticateAsync()), Tasks).FirstAsync();
}

void GamesServiceController::FollowPlay() {
  levelComplete_->Subscribe([this](const data::EndOfGameData& completed) { OnLevelComplete(completed); })
      .AddTo(Disposable);
  foundWords_
      ->Subscribe([this](const data::FoundWordData& found) {
        if (found.Word) UnlockAt(achievement::WordLengths, found.Word->Length());
      })
      .AddTo(Disposable);
  categoryCompleted_
      ->Subscribe([this] { UnlockAt(achievement::Categories, collection_->GetCategoryRewardedCount()); })
      .AddTo(Disposable);
  // A score counts only when it completes the month that its day belongs to.
  dailyScores_->Where([this](DateTime day) { return dailyPuzzles_->HasPlayerPlayedAllMonthPuzzles(day); })
      .Subscribe([this] { Unlock(achievement::FullMonth); })
      .AddTo(Disposable);
}

void GamesServiceController::FollowTournaments() {
  userData_->LeaderboardUnlocked.WhereTrue()
      .Take(1)
      .Subscribe([this] {
        for (const auto& milestone : achievement::Tournaments) Reveal(milestone.Role);
        Reveal(achievement::Podium);
      })
      .AddTo(Disposable);
  // The info is published repeatedly within a period, so only a change of period counts: the ids
  // 5, 5, -1, 6 let 5 and 6 through.
  leaderboard_->Info()
      .Select(JoinedPeriodId)
      .DistinctUntilChanged()
      .Where([](std::int64_t periodId) { return periodId >= 0; })
      .Subscribe([this] { UnlockAt(achievement::Tournaments, userData_->NbLeaderboardSeen()); })
      .AddTo(Disposable);
  leaderboard_->Info()
      .Where(IsOnPodium)
      .Take(1)
      .Subscribe([this] { Unlock(achievement::Podium); })
      .AddTo(Disposable);
}

void GamesServiceController::OnLevelComplete(const data::EndOfGameData& completed) {
  const data::LevelData& level = completed.LevelData;
  // Daily puzzles leave here and never touch the level milestones.
  if (level.LevelKind() == data::LevelKindEnum::DailyPuzzle) return Unlock(achievement::DailyChallenge);
  // Replaying an earlier level earns nothing; only the furthest main level counts.
  if (!level.IsHighestUnlockedMainLevel()) return;
  if (level.OverallIndex() == achievement::Levels.back().At) Reveal(achievement::LastLevels);
  UnlockAt(achievement::Levels, level.OverallIndex());
}

Task<IGamesServiceController::SignInStatus> GamesServiceController::AwaitSignIn(Task<SignInStatus> signIn) {
  // The status must be stored before the calls below, since Enabled() reads it.
  status_ = co_await std::move(signIn);
  if (Enabled()) {
    UnlockAt(achievement::DaysInARow, userData_->ConsecutiveDaysPlayed());
    // Restore loads in the background, so the caller gets the status without waiting for it.
    Tasks.Forget(Restore());
  }
  co_return status_;
}

Task<> GamesServiceController::Restore() {
  const std::int64_t highestLevel = userData_->HighestUnlockedLevel();
  const auto achievements = co_await service_->LoadAchievementsAsync();
  // Unlike UnlockAt, this takes every threshold already passed: 20 categories give both
  // categories_5 and categories_20. Roles the service does not list, or has as completed, are left
  // alone.
  const auto restore = [&](Milestones milestones, std::int64_t reached) {
    // The first level and the first category are only earned in play.
    for (const auto& [at, role] : milestones.subspan(1)) {
      const auto state = std::ranges::find(achievements, IdOf(role), &platform::AchievementState::Id);
      if (reached >= at && state != achievements.end() && !state->Completed) Unlock(role);
    }
  };
  restore(achievement::Levels, highestLevel);
  restore(achievement::Categories, collection_->GetCategoryRewardedCount());
}

// The tables hold roles, and the settings map each one to the service's own id.
std::string GamesServiceController::IdOf(std::string_view role) const {
  return (*settings_)["achievement_ids"].Get<std::string>(role);
}

void GamesServiceController::Unlock(std::string_view role) {
  if (Enabled()) service_->Unlock(IdOf(role));
}

// Needs an exact match, so that passing 10 does not report the milestone at 9 again. A level index
// of 999 unlocks levels_1000, while 1000 unlocks nothing.
void GamesServiceController::UnlockAt(Milestones milestones, int value) {
  const auto reached = std::ranges::find(milestones, value, &achievement::Milestone::At);
  if (reached != milestones.end()) Unlock(reached->Role);
}

void GamesServiceController::Reveal(std::string_view role) {
  if (Enabled()) service_->Reveal(IdOf(role));
}

}  // namespace lorvane::backend
