/*
 * Both lookups send all ids in one request, index the records that come back, and then walk the
 * ids again in the order asked. An id without a record gets its name from a fallback hook and has
 * no picture. Callers join nameplates to entries by position, so there must be exactly one for
 * each id.
 */
#include "backend/lists/name_directory.h"

#include <unordered_map>

#include "backend/team/team_delegate_manager.h"
#include "backend/team/team_network_service.h"
#include "backend/user/authentication_network_service.h"
#include "backend/user/user_delegate_manager.h"
#include "backend/user/user_network_service.h"

namespace lorvane::backend {

namespace {

template <class Record>
std::unordered_map<std::string, Record> ById(const std::vector<Record>& records) {
  std::unordered_map<std::string, Record> byId;
  // The cache key is later looked up by the requested id, so the two must be equal. If a key comes
  // twice, the later record wins.
  for (const Record& record : records) byId[record.GetCacheKey()] = record;
  return byId;
}

// The parameters are taken by value so that they live in the coroutine's own frame until the name
// has arrived.
Task<Nameplate> NameplateOf(Task<std::string> name, std::optional<std::string> pictureId) {
  co_return Nameplate{co_await name, std::move(pictureId)};
}

}  // namespace

Task<std::vector<Nameplate>> NameDirectory::OfPlayers(std::vector<std::string> userIds,
                                                      CancellationToken token) const {
  const std::string ownId = authentication_->GetUserId();
  const auto known = ById(co_await users_->GetUsersInfoAsync(authentication_->GetGameId(), userIds, token));
  std::vector<Task<Nameplate>> nameplates;
  for (const std::string& id : userIds) {
    const auto user = known.find(id);
    nameplates.push_back(
        user == known.end()
            ? NameplateOf(userHooks_->GetUserDisplayNameIfEmptyFunc({.UserId = id}, token), std::nullopt)
            : NameplateOf(userHooks_->GetUserName(ownId, user->second, token), user->second.Picture));
  }
  // Waiting here also keeps `known` and `ownId` alive until the name tasks are done.
  co_return co_await WhenAll(std::move(nameplates));
}

Task<std::vector<Nameplate>> NameDirectory::OfTeams(std::vector<std::string> teamIds,
                                                    CancellationToken token) const {
  const auto known = ById(co_await teams_->GetTeamsMinimalInfoAsync(teamIds, token));
  std::vector<Task<Nameplate>> nameplates;
  for (const std::string& id : teamIds) {
    const auto team = known.find(id);
    // A known team's name needs no hook, so it is wrapped as a finished task to fit the same
    // vector. For ids a and b with only b known, the result is a's fallback name, then b's own.
    nameplates.push_back(
        team == known.end()
            ? NameplateOf(teamHooks_->GetTeamDisplayNameIfEmptyFunc({.Id = id}, token), std::nullopt)
            : CompletedTask(Nameplate{team->second.Name, team->second.Logo}));
  }
  co_return co_await WhenAll(std::move(nameplates));
}

}  // namespace lorvane::backend
