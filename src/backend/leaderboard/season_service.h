// Knows the running seasons, from which every other leaderboard operation starts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/leaderboard/leaderboard_services.h"
#include "backend/service/busy_mark.h"
#include "backend/service/service_gate.h"
#include "engine/core/date_time.h"

namespace lorvane::inline engine {
class IClock;
}

namespace lorvane::backend {

class LeaderboardNetworkService;
struct LeaderboardDelegateManager;
struct TeamDelegateManager;

class SeasonService final : public ILeaderboardConfigurationService {
 public:
  using CurrentSeasonResult = ServiceResult<GetCurrentSeasonInfoResult, GetCurrentSeasonInfoError>;
  using NextSeasonResult = ServiceResult<NextSeason, GetNextSeasonInfoError>;

  SeasonService(LeaderboardNetworkService& network, IInternalLoginService& login,
                const LeaderboardDelegateManager& hooks, const TeamDelegateManager& teamHooks,
                const IClock& clock);

  Task<CurrentSeasonResult> GetCurrentSeasonInfoAsync(LeaderboardType type, CancellationToken token) override;
  Task<NextSeasonResult> GetNextSeasonInfoAsync(LeaderboardType type, CancellationToken token) override;
  Task<ServiceResult<GetSeasonResponse>> GetSeasonInfoAsync(int seasonId, CancellationToken token) override;

  // What stands before the operations of that type.
  const ServiceGate& Gate(LeaderboardType type) const;

  // These two are for callers that have passed the gate, and throw when the seasons cannot be read.
  Task<std::optional<int>> GetCurrentSeasonIdAsync(LeaderboardType type, CancellationToken token);
  // The ids of the running seasons, the current one first; or, while no period runs, the reason.
  Task<Result<std::vector<int>, std::string>> GetSeasonsToScoreAsync(LeaderboardType type,
                                                                     CancellationToken token);

 private:
  using Seasons = std::vector<GetCurrentSeasonInfoResult>;
  using SeasonsResult = ServiceResult<Seasons, GetCurrentSeasonInfoError>;

  struct Snapshot {
    Seasons Running;
    DateTime Time;
  };

  Task<CurrentSeasonResult> ReadCurrentSeason(ServiceGate gate, LeaderboardType type,
                                              CancellationToken token);
  Task<NextSeasonResult> ReadNextSeason(ServiceGate gate, LeaderboardType type, CancellationToken token);
  // At least one season, all of that type.
  Task<SeasonsResult> GetCurrentSeasonsInfoAsync(LeaderboardType type, CancellationToken token);
  std::optional<Seasons> Recall(LeaderboardType type) const;

  LeaderboardNetworkService& network_;
  const IClock& clock_;
  ServiceGate loginGate_;
  ServiceGate individualGate_;
  ServiceGate teamGate_;
  std::map<LeaderboardType, Snapshot> snapshots_;
  BusyMark gettingSeasons_;
};

// "individual" or "team", for messages.
std::string_view Adjective(LeaderboardType type);

}  // namespace lorvane::backend
