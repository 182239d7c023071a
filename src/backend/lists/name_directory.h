// Finds what to call the players or the teams of a list, with one request at most.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/inject.h"
#include "engine/core/task.h"

namespace lorvane::backend {

class AuthenticationNetworkService;
class TeamNetworkService;
class UserNetworkService;
struct TeamDelegateManager;
struct UserDelegateManager;

struct Nameplate {
  std::string DisplayName;
  std::optional<std::string> PictureId;
};

// Both answer one nameplate for each id, in order. The player must be logged in.
class NameDirectory : public Injectable {
 public:
  Task<std::vector<Nameplate>> OfPlayers(std::vector<std::string> userIds, CancellationToken token) const;
  Task<std::vector<Nameplate>> OfTeams(std::vector<std::string> teamIds, CancellationToken token) const;

 private:
  Inject<AuthenticationNetworkService> authentication_{*this};
  Inject<UserNetworkService> users_{*this};
  Inject<TeamNetworkService> teams_{*this};
  Inject<UserDelegateManager> userHooks_{*this};
  Inject<TeamDelegateManager> teamHooks_{*this};
};

template <class Record, class Id>
std::vector<std::string> IdsOf(const std::vector<Record>& records, Id id) {
  std::vector<std::string> ids;
  for (const Record& record : records) ids.push_back(std::invoke(id, record));
  return ids;
}

// Where the row to pin is, if it is there at all.
inline std::optional<int> IndexOf(const std::vector<std::string>& ids,
                                  const std::optional<std::string>& ownId) {
  const auto own = ownId ? std::ranges::find(ids, *ownId) : ids.end();
  return own == ids.end() ? std::nullopt : std::optional(static_cast<int>(own - ids.begin()));
}

}  // namespace lorvane::backend
