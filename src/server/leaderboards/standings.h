// Groups, scores and results. An entrant is a player in a tournament and a team in a league.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/leaderboards/calendar.h"
#include "server/storage/database.h"

namespace lorvane::server {

inline constexpr int GroupSize = 50;
// How long after a period's end its result is announced as being computed.
inline constexpr std::int64_t ComputingSeconds = 5;

struct Standing {
  std::string Entrant;
  double Score = 0;
  std::int64_t LastPlayed = 0;
};

// An entrant's place in the group of one period.
struct Entry {
  std::int64_t GroupId = 0;
  std::int64_t SeasonId = 0;
  std::int64_t PeriodId = 0;
  std::int64_t Ends = 0;
  std::int64_t RewardId = 0;
  double Score = 0;
  bool ResultSeen = false;

  bool IsRunning(std::int64_t now) const { return now < Ends; }
  bool HasResult(std::int64_t now) const { return now >= Ends + ComputingSeconds; }
};

// A player looking at their own entries, or at their team's.
struct Viewer {
  std::string User;
  std::string Entrant;
  // Periods that ended before the player joined the team are not theirs.
  std::int64_t Since = 0;
};

struct AddedScore {
  std::int64_t GroupId = 0;
  double Total = 0;
  bool IsFirst = false;
};

class Standings {
 public:
  explicit Standings(Database& database) : database_(database) {}

  // A period's first score places the entrant in a group.
  AddedScore AddScore(const std::string& entrant, const Season& season, const Period& period, double score,
                      std::int64_t now);
  // Answers the member's total for the period.
  double AddMemberScore(std::int64_t groupId, const std::string& team, const std::string& user, double score,
                        std::int64_t now);

  std::optional<std::int64_t> GroupOf(const std::string& entrant, const Season& season, const Period& period);
  // In order of arrival.
  std::vector<Standing> Group(std::int64_t groupId);
  // Every present member who had joined before `until`, with or without a score.
  std::vector<Standing> Members(std::int64_t groupId, const std::string& team, std::int64_t until);

  // Oldest first.
  std::vector<Entry> Entries(const Viewer& viewer);
  void MarkSeen(const Viewer& viewer, const Entry& entry);

 private:
  std::int64_t TakeFreePlace(const Season& season, const Period& period);

  Database& database_;
};

// Best first. Of equal scores the later one leads, as in the game's live lists.
std::vector<Standing> Ranked(std::vector<Standing> standings);

}  // namespace lorvane::server
