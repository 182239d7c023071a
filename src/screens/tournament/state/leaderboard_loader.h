// Asks the server where the player stands in the tournament.
#pragma once

#include <optional>
#include <string>

#include "backend/leaderboard/leaderboard_services.h"
#include "foundation/abstract_controller.h"
#include "screens/tournament/state/leaderboard_rules.h"

namespace lorvane::inline engine {
class IClock;
}

namespace lorvane::contracts {
class IActualEvent;
}

namespace lorvane::backend {
class IUserService;
}

namespace lorvane::screens {

// A call has failed, and has been logged.
struct LeaderboardLoadFailure : std::exception {
  explicit LeaderboardLoadFailure(LeaderboardState state, bool serverOutOfReach = false)
      : State(state), ServerOutOfReach(serverOutOfReach) {}

  // What the tournament is left in.
  LeaderboardState State;
  bool ServerOutOfReach;
};

// Its tasks throw that, or OperationCanceled, or whatever an unreadable answer causes.
class LeaderboardLoader final : public AbstractController<> {
 public:
  Task<backend::GetUserStatusResponse> LoadStatus(CancellationToken token);

  // The result that waits to be shown; failing that, the running or the next period.
  Task<LeaderboardInfo> LoadInfo(backend::GetUserStatusResponse status, CancellationToken token);

  // In the running group. None after a failure.
  Task<std::optional<LeaderboardPosition>> LoadPosition(CancellationToken token);

 private:
  void InitializeController() override {}
  Task<std::optional<backend::CurrentPeriodInfo>> GetCurrentPeriod(CancellationToken token);
  Task<LeaderboardInfo> GetCurrentSeasonInfo(bool isInGroup, CancellationToken token);
  Task<LeaderboardInfo> LoadNextSeasonInfo(CancellationToken token);
  Task<LeaderboardInfo> LoadResult(int seasonId, CancellationToken token);
  contracts::NextPeriodInfo PeriodIn(Seconds timeToStart, Seconds duration) const;

  Inject<backend::IUserService> userService_{*this};
  Inject<backend::IIndividualLeaderboardService> leaderboardService_{*this};
  Inject<backend::ILeaderboardConfigurationService> configurationService_{*this};
  Inject<contracts::IActualEvent> events_{*this};
  Inject<IClock> clock_{*this};

  std::optional<std::string> userId_;
};

}  // namespace lorvane::screens
