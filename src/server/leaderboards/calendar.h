// When tournaments and leagues run. Times are Unix seconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lorvane::server {

enum class LeaderboardType { Individual = 1, Team = 2 };

struct Interval {
  std::int64_t Start = 0;
  std::int64_t End = 0;

  bool Contains(std::int64_t time) const { return Start <= time && time < End; }
};

struct Period : Interval {
  std::int64_t Id = 0;
  int RewardId = 0;
};

struct Season : Interval {
  int Id = 0;
  LeaderboardType Type = LeaderboardType::Individual;
  std::string Filter;
  // The cup counts at which the season's chests open, as JSON.
  std::string Chests;
  std::vector<Period> Periods;

  const Period* PeriodAt(std::int64_t time) const;
};

// Unless given a fixed list, the seasons roll for ever: one a month, made of whole weeks in local time. Each
// week has a tournament from Friday to Sunday, matching the game's event schedule, and a league from Monday
// to Saturday.
class Calendar {
 public:
  Calendar() = default;
  explicit Calendar(std::vector<Season> fixedSeasons) : fixedSeasons_(std::move(fixedSeasons)) {}

  std::optional<Season> Find(std::int64_t id) const;
  std::vector<Season> Running(LeaderboardType type, std::int64_t now) const;
  std::vector<Season> Coming(LeaderboardType type, std::int64_t now) const;

 private:
  std::vector<Season> Around(LeaderboardType type, std::int64_t now) const;

  std::optional<std::vector<Season>> fixedSeasons_;
};

// The season that a leaderboard of this type has in a month of the rolling calendar.
Season MonthlySeason(LeaderboardType type, int year, unsigned month);

}  // namespace lorvane::server
