// The calls about seasons and about the player's tournament. Points go through ScoreSender.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/leaderboard/individual_responses.h"
#include "backend/leaderboard/season_records.h"
#include "backend/service/busy_mark.h"
#include "backend/wire/service_client.h"

namespace lorvane::backend {

class AuthenticationNetworkService;
struct LeaderboardDelegateManager;
struct UserDelegateManager;

// Statuses are passed on as they come, and scores are sorted. Any other failure throws.
class LeaderboardNetworkService {
 public:
  LeaderboardNetworkService(HttpService& http, const Endpoints& endpoints,
                            AuthenticationNetworkService& authentication,
                            const UserDelegateManager& userHooks, const LeaderboardDelegateManager& hooks);

  // These two leave out the seasons that are not meant for this client. If none is left, the status says so.
  Task<GetActiveSeasonsResponse> GetActiveSeasonsAsync(LeaderboardType type, CancellationToken token);
  Task<GetNextSeasonsResponse> GetNextSeasonsAsync(LeaderboardType type, CancellationToken token);
  Task<GetSeasonResponse> GetSeasonAsync(int seasonId, CancellationToken token);
  Task<GetRewardConfigurationResponse> GetRewardConfigurationAsync(int rewardId, CancellationToken token);

  // For these, the player must be logged in.
  Task<GetCurrentGroupResponse> GetCurrentGroupAsync(int seasonId, CancellationToken token);
  Task<GetUserStatusResponse> GetUserStatusAsync(std::optional<int> seasonId, CancellationToken token);
  Task<GetLastPeriodResultResponse> GetLastPeriodResultAsync(int seasonId, CancellationToken token);
  Task<StatusResponse<PeriodResultMarkStatus>> SetResultDisplayedAsync(int seasonId, CancellationToken token);

 private:
  std::string GameId() const;
  bool Excludes(const FilterCollection& seasonFilters) const;

  ServiceClient anonymous_;
  ServiceClient authenticated_;
  const UserDelegateManager& userHooks_;
  const LeaderboardDelegateManager& hooks_;
  BusyMark gettingStatus_;
};

}  // namespace lorvane::backend
