// The form that nearly every call to the leaderboard endpoint has.
#pragma once

#include <optional>
#include <string>

#include "backend/wire/service_client.h"

namespace lorvane::backend {

// Without a source of tokens, calls are anonymous.
inline ServiceConfig LeaderboardServiceConfig(const Endpoints& endpoints,
                                              Callback<std::string()> userToken = {}) {
  return {.EndpointBaseUrl = endpoints.Leaderboard,
          .VersionHeader = {{"gameservices-leaderboard-version", "3.0.0-preview1"}},
          .UserToken = std::move(userToken)};
}

// The game and the season, if there is one, lead the request and are its tags.
struct LeaderboardRequest {
  std::string GameId;
  std::optional<int> SeasonId;
  Json::Object Fields;
};

template <class Response>
Task<Response> CallLeaderboard(const ServiceClient& client, std::string path, LeaderboardRequest request,
                               CancellationToken token) {
  auto& [gameId, seasonId, fields] = request;
  if (seasonId) fields.emplace(fields.begin(), "sid", *seasonId);
  fields.emplace(fields.begin(), "gid", gameId);
  return client.Call<Response>(std::move(path),
                               seasonId ? GetGameIdAndSeasonIdTags(gameId, *seasonId) : GetGameIdTag(gameId),
                               std::move(fields), token);
}

}  // namespace lorvane::backend
