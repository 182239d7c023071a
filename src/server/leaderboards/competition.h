// One request's view of the tournament or of the league: everything in which the two work alike.
#pragma once

#include <optional>

#include "server/leaderboards/standings.h"
#include "server/route.h"

namespace lorvane::server {

enum class ScoreStatus {
  Ok = 1,
  NewGroup = 2,
  SeasonNotFound = 3,
  NoActivePeriod = 4,
  SeasonFinished = 5,
  TeamNotFound = 7
};
enum class GroupStatus {
  Ok = 1,
  SeasonNotFound = 2,
  GroupNotFound = 3,
  SeasonFinished = 5,
  HasNotPlayedThisPeriod = 7,
  NoActivePeriod = 8
};
enum class ResultStatus { Ok = 1, NoResultToDisplay = 2 };
enum class MarkStatus { Ok = 1, AlreadyMarked = 2, NoResultToMark = 3 };

class Competition {
 public:
  struct Scored {
    ScoreStatus Status;
    AddedScore Added;
  };
  struct CurrentGroup {
    GroupStatus Status;
    std::int64_t Id = 0;
  };
  struct Progress {
    int Flags = 0;
    std::optional<Entry> Running;
    Json::Array PendingSeasonIds;
    Json::Array PendingResults;
  };

  // The season is the request's "sid".
  Competition(const Call& call, LeaderboardType type, Viewer viewer);

  Scored AddScore(double score);
  CurrentGroup FindCurrentGroup();
  // Pending results are those of every season; "sid" is optional here.
  Progress ReadProgress();

  // The season's oldest result not yet seen, or else its latest.
  std::optional<Entry> FindResult();
  MarkStatus MarkResultSeen();

  Json LiveScores(std::int64_t groupId);
  Json FinalRanking(const Entry& entry);

 private:
  std::optional<Season> FindSeason() const;

  const Call& call_;
  LeaderboardType type_;
  Viewer viewer_;
  Standings standings_;
};

// The request's "s"; refuses one that no game could have earned.
double RequestedScore(const Call& call);

Json LiveRow(const Standing& standing);
Json FinalRow(const Standing& standing, int rank, const std::string& reward);
// The keys that open a result, or that say there is none.
Json ResultHeading(const std::optional<Entry>& entry);

}  // namespace lorvane::server
