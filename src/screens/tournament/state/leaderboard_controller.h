// Publishes where the tournament stands, and decides when to ask the server again. See docs/tournament.md.
#pragma once

#include <optional>

#include "foundation/abstract_controller.h"
#include "screens/tournament/state/leaderboard_rules.h"

namespace lorvane::inline engine {
class IClock;
}

namespace lorvane::contracts {
class ILastLevelIncentiveGained;
}

namespace lorvane::hud {
class CommonInjectables;
class WordGameEventManager;
}  // namespace lorvane::hud

namespace lorvane::screens {

class LeaderboardLoader;
class LeaderboardScoreController;

// Holds the tournament's state in two reactive properties, info_ and position_, which other code
// can only read. Outside callers ask for changes through RefreshData and RefreshPosition; the
// private tasks do the loading and publish what they find. Each kind of refresh has its own
// cancellation source, so a new request replaces the older one of its kind.
class LeaderBoardController final : public AbstractController<>, public contracts::ILeaderboardStatus {
 public:
  using RefreshReason = LeaderboardRefreshReason;

  ReadOnlyReactiveProperty<std::optional<LeaderboardInfo>> Info() const override { return info_; }
  ReadOnlyReactiveProperty<std::optional<LeaderboardPosition>> Position() const override { return position_; }

  // In state Unknown until something is known.
  LeaderboardInfo CurrentInfo() const { return info_.Value().value_or(LeaderboardInfo()); }
  bool IsInLeaderboardEvent() const;

  // May ignore the reason, depending on the current state. An accepted one does not always reach
  // the server: some reasons only publish a state or begin a wait.
  void RefreshData(RefreshReason reason);
  // Reloads the rank alone and leaves the info as it is. While the leaderboard is locked, it
  // clears the position instead.
  void RefreshPosition();
  // For a list that has just shown the player's rank.
  void FakeRefreshPosition(int rank);

 private:
  void InitializeController() override;
  void TurnOnNotificationsWhenAsked();
  void RefreshOn(const Observable<Unit>& signals, RefreshReason reason);
  void ListenForReasons();
  void FollowLastIncentive();
  Observable<Unit> SynchronizedScores() const;
  bool IsIn(LeaderboardState state) const { return CurrentInfo().State == state; }
  bool IsAtHome() const;

  void SetInfo(LeaderboardInfo info);
  void AcknowledgeResult(CancellationToken token);
  void WaitForResult(CancellationToken token);
  // Skips the delay when it is zero, then waits for the home screen and calls RefreshData with the
  // reason.
  Task<> WaitForHome(RefreshReason reason, Seconds delay, CancellationToken token);

  Task<> RefreshLeaderboardState(CancellationToken token);
  Task<> LoadAndPublish(CancellationToken token);
  // May publish the info it was given before returning the changed one, so subscribers can see
  // NotInEvent just before NotInGroup.
  LeaderboardInfo JoinEventIfAtHome(LeaderboardInfo info);
  Task<std::optional<LeaderboardPosition>> PositionIn(LeaderboardInfo info, CancellationToken token);
  Task<> ReloadPosition(CancellationToken token);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<hud::WordGameEventManager> eventManager_{*this};
  Inject<LeaderboardLoader> loader_{*this};
  Inject<LeaderboardScoreController> score_{*this};
  Inject<contracts::IServiceUpdateStream> serviceUpdates_{*this};
  Inject<contracts::ILastLevelIncentiveGained> lastLevelIncentiveGained_{*this};
  Inject<IClock> clock_{*this};

  ReactiveProperty<std::optional<LeaderboardInfo>> info_;
  // Empty while there is no rank to show, as after a failed refresh or outside a group.
  ReactiveProperty<std::optional<LeaderboardPosition>> position_;
  LeaderboardRetries retries_;
  // Of the latest refresh, and of the wait that it may have begun.
  std::optional<CancellationSource> refreshing_;
  // Separate from refreshing_, so that reloading the rank does not cancel a full refresh.
  std::optional<CancellationSource> refreshingPosition_;
};

}  // namespace lorvane::screens
