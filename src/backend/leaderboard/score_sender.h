// Sends points, one submission at a time, and keeps on disk what could not be sent. What is kept goes out
// again after each login, and every half minute from the first.
#pragma once

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "backend/cache/cache.h"
#include "backend/leaderboard/add_score_info.h"
#include "backend/leaderboard/individual_responses.h"
#include "backend/leaderboard/season_records.h"
#include "backend/service/busy_mark.h"
#include "backend/wire/service_client.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class Random;
}

namespace lorvane::backend {

class AuthenticationNetworkService;
class ITeamService;
struct UserDelegateManager;

// The container holds one for each type of leaderboard, under these ids.
inline constexpr std::string_view IndividualScores = "Individual";
inline constexpr std::string_view TeamScores = "Team";

class ScoreSender final : public AbstractController<> {
 public:
  using Answers = std::map<int, AddScoreResponse>;

  explicit ScoreSender(LeaderboardType type) : type_(type) {}

  // Gives the whole score to each season in turn, in the name of the player who is logged in. When an
  // exchange fails, its season and the rest are kept and the failure is thrown. A cancelled exchange may have
  // arrived, so its season is not kept.
  Task<Answers> AddScoreAsync(AddScoreInfo points, std::vector<int> seasonIds, CancellationToken token);
  // Keeps points that could not leave because the login failed, one record for each season, for the next
  // login of the player who won them. A team's go to the team the player is in by then.
  void KeepUntilLogin(AddScoreInfo points, std::span<const int> seasonIds);
  // Sends the player's kept points as one sum for each season, unless something is being sent. Never throws.
  Task<> RetryFailedAddScores(CancellationToken token);

  void Dispose() override;

 private:
  void InitializeController() override;
  void StartRetrying();
  Task<AddScoreResponse> Send(AddScoreInfo points, CancellationToken token);
  Task<> SendAgain(std::vector<AddScoreInfo> records, CancellationToken token);
  // The player's own records, with those kept while the login failed made out to them. Those that have no
  // team to go to are dropped.
  Task<std::vector<AddScoreInfo>> OwnRecords(CancellationToken token);
  void Forget(const std::vector<AddScoreInfo>& records);
  void Keep(AddScoreInfo points, std::span<const int> seasonIds);

  Inject<HttpService> http_{*this};
  Inject<Endpoints> endpoints_{*this};
  Inject<AuthenticationNetworkService> authentication_{*this};
  Inject<UserDelegateManager> hooks_{*this};
  Inject<IIoService> io_{*this};
  Inject<IClock> clock_{*this};
  Inject<Random> random_{*this};
  Inject<ITeamService> teams_{*this};

  LeaderboardType type_;
  std::optional<Cache<AddScoreInfo>> queue_;
  BusyMark sending_;
  bool isRetrying_ = false;
};

}  // namespace lorvane::backend
