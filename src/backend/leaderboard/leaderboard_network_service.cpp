/*
 * Sends the season and tournament requests and tidies the answers before anyone else sees them.
 * Season and reward configuration goes through a client without a user token, the player's own
 * data through one that has it. Season lists lose the entries that the hooks' filters exclude, and
 * score lists are sorted, so callers can rely on both. The game id and the filters are asked of
 * the hooks for each request.
 */
#include "backend/leaderboard/leaderboard_network_service.h"

#include "backend/leaderboard/leaderboard_client.h"
#include "backend/leaderboard/leaderboard_delegate_manager.h"
#include "backend/user/authentication_network_service.h"
#include "backend/user/user_delegate_manager.h"

namespace lorvane::backend {

// Both clients share one endpoint and differ in the token source alone. The hooks are held by
// reference, so they must outlive this object; in return, a hook that is replaced later takes
// effect with the next request.
LeaderboardNetworkService::LeaderboardNetworkService(HttpService& http, const Endpoints& endpoints,
                                                     AuthenticationNetworkService& authentication,
                                                     const UserDelegateManager& userHooks,
                                                     const LeaderboardDelegateManager& hooks)
    : anonymous_(http, LeaderboardServiceConfig(endpoints)),
      authenticated_(http, LeaderboardServiceConfig(endpoints, authentication.TokenSource())),
      userHooks_(userHooks),
      hooks_(hooks) {}

Task<GetActiveSeasonsResponse> LeaderboardNetworkService::GetActiveSeasonsAsync(LeaderboardType type,
                                                                                CancellationToken token) {
  auto response = co_await CallLeaderboard<GetActiveSeasonsResponse>(
      anonymous_, "/Config/GetActiveSeasons", {.GameId = GameId(), .Fields = {{"lt", ToJson(type)}}}, token);
  // The server knows nothing of this client's filters from the request, which carries just the
  // game and the type, so the choice is made here.
  std::erase_if(response.CurrentSeasons,
                [this](const auto& running) { return Excludes(running.Season.Filters); });
  // Filtering can empty a list that came with a good status. If three seasons run and all three
  // are excluded, the status must not still promise one.
  if (response.CurrentSeasons.empty()) response.Status = GetActiveSeasonStatus::NoActiveSeason;
  co_return response;
}

Task<GetNextSeasonsResponse> LeaderboardNetworkService::GetNextSeasonsAsync(LeaderboardType type,
                                                                            CancellationToken token) {
  auto response = co_await CallLeaderboard<GetNextSeasonsResponse>(
      anonymous_, "/Config/GetNextSeasons", {.GameId = GameId(), .Fields = {{"lt", ToJson(type)}}}, token);
  std::erase_if(response.NextSeasons,
                [this](const NextSeasonId& season) { return Excludes(season.Filters); });
  // As for the active seasons, the status has to follow the filtered list.
  if (response.NextSeasons.empty()) response.Status = GetNextSeasonStatus::NoNextSeason;
  co_return response;
}

Task<GetSeasonResponse> LeaderboardNetworkService::GetSeasonAsync(int seasonId, CancellationToken token) {
  // Called directly because CallLeaderboard would add "gid" to the fields. Here the game id is in
  // the tags and the body holds the season alone.
  return anonymous_.Call<GetSeasonResponse>("/Config/GetSeason", GetGameIdAndSeasonIdTags(GameId(), seasonId),
                                            {{"sid", seasonId}}, token);
}

Task<GetRewardConfigurationResponse> LeaderboardNetworkService::GetRewardConfigurationAsync(
    int rewardId, CancellationToken token) {
  // Likewise, the game id is a tag and not a field.
  return anonymous_.Call<GetRewardConfigurationResponse>("/Config/GetReward", GetGameIdTag(GameId()),
                                                         {{"rcid", rewardId}}, token);
}

Task<GetCurrentGroupResponse> LeaderboardNetworkService::GetCurrentGroupAsync(int seasonId,
                                                                              CancellationToken token) {
  auto response = co_await CallLeaderboard<GetCurrentGroupResponse>(
      authenticated_, "/Leaderboard/GetCurrentGroup", {GameId(), seasonId}, token);
  // GetCurrentGroupUserInfoAsync counts positions in this list to find the rank, so it may not be
  // passed on unsorted.
  SortScores(response.GroupScores);
  co_return response;
}

Task<GetUserStatusResponse> LeaderboardNetworkService::GetUserStatusAsync(std::optional<int> seasonId,
                                                                          CancellationToken token) {
  // Held until the answer is in. That is why this coroutine awaits the call: returning its task
  // directly, as SetResultDisplayedAsync does, would give up the turn at once.
  const Subscription turn = co_await gettingStatus_.Take(token);
  co_return co_await CallLeaderboard<GetUserStatusResponse>(authenticated_, "/Leaderboard/GetUserStatus",
                                                            {GameId(), seasonId}, token);
}

Task<GetLastPeriodResultResponse> LeaderboardNetworkService::GetLastPeriodResultAsync(
    int seasonId, CancellationToken token) {
  auto response = co_await CallLeaderboard<GetLastPeriodResultResponse>(
      authenticated_, "/Leaderboard/GetLastPeriodResult", {GameId(), seasonId}, token);
  // By rank here, since the period is over and the ranks come with the answer.
  SortScores(response.Scores);
  co_return response;
}

Task<StatusResponse<PeriodResultMarkStatus>> LeaderboardNetworkService::SetResultDisplayedAsync(
    int seasonId, CancellationToken token) {
  return CallLeaderboard<StatusResponse<PeriodResultMarkStatus>>(
      authenticated_, "/Leaderboard/SetResultDisplayed", {GameId(), seasonId}, token);
}

std::string LeaderboardNetworkService::GameId() const { return userHooks_.GetGameIdFunc(); }

// Both hooks are asked anew for every season in a list, so they should be quick.
bool LeaderboardNetworkService::Excludes(const FilterCollection& seasonFilters) const {
  return !seasonFilters.Matches(hooks_.GetFiltersFunc(), hooks_.IsStrictFilteringEnabledFunc());
}

}  // namespace lorvane::backend
