// Knows the player's team and its league, and decides when to ask the services again. See docs/league.md.
#pragma once

#include <optional>
#include <string>

#include "backend/team/team_service.h"
#include "engine/core/reactive_property.h"
#include "foundation/abstract_controller.h"
#include "screens/teams/state/team_info.h"

namespace lorvane::inline engine {
class IClock;
}
namespace lorvane::inline foundation {
class IRemoteConfigStream;
}
namespace lorvane::data {
class UserData;
}
namespace lorvane::contracts {
class ILevelCompleteStream;
class INavigationActiveView;
class IServiceUpdateStream;
}  // namespace lorvane::contracts

namespace lorvane::screens {

class TeamScoreKeeper;
class TeamStateLoader;

class TeamController final : public AbstractController<TeamController> {
 public:
  static constexpr std::string_view FirstLevelForTeamEvent = "first_level_for_league_event";

  enum class RefreshReason {
    // After an error, or when the next period starts.
    Retry,
    Init,
    TeamUnlocked,
    TeamJoined,
    Debug,
    FirstScore,
    TeamQuit,
    LeaderEdit,
    // The league view has dealt with the result.
    ResultDisplayed,
    // The player has come home after that.
    PostResult,
    CurrentPeriodTimeout,
    ServiceError,
    ServerMaintenance,
    LoadResult,
  };

  // Silent until something is known, and from then on notifies at every write, changed or not.
  ReadOnlyReactiveProperty<TeamInfo> Info() const { return info_; }
  ReadOnlyReactiveProperty<std::optional<TeamLeagueScoreInfo>> Score() const;
  bool IsLeader() const { return info_.Value().IsLeader; }

  void RefreshData(RefreshReason reason);

  // For after the service has been asked: each shows the change at once, then reads the truth back.
  void JoinTeam(const backend::TeamBasicInfo& team);
  void CreateTeam(const backend::TeamFullInfo& team);
  void QuitTeam();
  // Shows a leader's edits, and asks the service nothing.
  void FakeRefresh(const backend::TeamFullInfo& team, bool isLeader, TeamLeagueInfo league);

  // Changes no state. Throws if the token has been cancelled meanwhile.
  Task<backend::ServiceResult<void, backend::KickTeamMemberError>> ExcludeMemberAsync(
      std::string userId, CancellationToken token);

 private:
  void InitializeController() override;
  void UnlockAtLevel();
  void ListenForReasons();

  TeamLeaderboardState LeagueState() const { return info_.Value().LeagueInfo.State; }
  void SetInfo(TeamInfo info);
  void SetLeagueState(TeamLeaderboardState state);
  // What the record is waiting for, if anything.
  Observable<RefreshReason> TimerFor(const TeamInfo& info);
  // Never inside the write that asks for it, even when it is overdue.
  Observable<RefreshReason> RaiseAt(DateTime due, RefreshReason reason) const;

  void CancelRefresh();
  Task<> RefreshTeamState();
  void LeaveResultBehind();
  Task<> WaitForHome();

  Inject<data::UserData> userData_{*this};
  Inject<IRemoteConfigStream> remoteConfig_{*this};
  Inject<IClock> clock_{*this};
  Inject<backend::ITeamService> teamService_{*this};
  Inject<contracts::IServiceUpdateStream> serviceUpdates_{*this};
  Inject<contracts::ILevelCompleteStream> levelCompleted_{*this};
  Inject<contracts::INavigationActiveView> activeView_{*this};
  Inject<TeamStateLoader> loader_{*this};
  Inject<TeamScoreKeeper> score_{*this};

  ReactiveProperty<TeamInfo> info_ = ReactiveProperty<TeamInfo>::WithoutValue();
  // Present while a refresh runs, or the wait for home that precedes one.
  std::optional<CancellationSource> refreshing_;
  Subscription timer_;
  int retryAttempts_ = 0;
};

void TeamControllerInstaller(Container& container);

}  // namespace lorvane::screens
