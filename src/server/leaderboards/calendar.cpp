/*
 * Works out when tournaments and leagues run. Unless the calendar holds a fixed list, Find takes a
 * season's id apart and Around picks months near the given time, and both have MonthlySeason build
 * the seasons afresh. Running and Coming then narrow what Around gathered.
 */
#include "server/leaderboards/calendar.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "server/leaderboards/rewards.h"

namespace lorvane::server {
namespace {

namespace chrono = std::chrono;

constexpr const char* ChestTargets = R"({"c1":10,"c2":30,"c3":50,"tc":68})";
constexpr int FirstYear = 1971;
constexpr int LastYear = 9998;

// Whole days with the end left out: a tournament's 4 and 3 run from Friday to the midnight that
// opens Monday.
struct WeeklySlot {
  chrono::days AfterMonday;
  chrono::days Length;
  int RewardId;
};

WeeklySlot SlotOf(LeaderboardType type) {
  if (type == LeaderboardType::Individual) return {chrono::days(4), chrono::days(3), TournamentRewardId};
  return {chrono::days(0), chrono::days(6), LeagueRewardId};
}

// Passes the days since 1970 as an oversized day of January, which mktime carries into months and
// years: day 31 becomes 32 January, so 1 February. The -1 has it work out daylight saving for that
// date.
std::int64_t LocalMidnight(chrono::sys_days day) {
  std::tm local{};
  local.tm_year = 70;
  local.tm_mday = 1 + static_cast<int>(day.time_since_epoch().count());
  local.tm_isdst = -1;
  return std::mktime(&local);
}

// The game names a season after the UTC month of its start, so none starts on a 1st.
chrono::sys_days FirstMonday(chrono::year_month month) {
  // The weekday difference wraps to 0 to 6 days, giving the 2nd to the 8th. June 2026 opens on a
  // Monday, so its season starts on the 8th.
  const chrono::sys_days second = month / 2;
  return second + (chrono::Monday - chrono::weekday(second));
}

}  // namespace

// The pointer leads into this season's own Periods, so the season must outlive it. Null between
// periods.
const Period* Season::PeriodAt(std::int64_t time) const {
  const auto found =
      std::ranges::find_if(Periods, [&](const Period& period) { return period.Contains(time); });
  return found == Periods.end() ? nullptr : &*found;
}

// Ids read as the date and then the type: season 2026031, period 202603061.
Season MonthlySeason(LeaderboardType type, int year, unsigned month) {
  const chrono::year_month current = chrono::year(year) / chrono::month(month);
  const chrono::sys_days first = FirstMonday(current);
  const chrono::sys_days last = FirstMonday(current + chrono::months(1));
  const int typeDigit = static_cast<int>(type);

  Season season{{LocalMidnight(first), LocalMidnight(last)}};
  season.Id = (year * 100 + static_cast<int>(month)) * 10 + typeDigit;
  season.Type = type;
  if (type == LeaderboardType::Individual) season.Chests = ChestTargets;

  const WeeklySlot slot = SlotOf(type);
  // Late periods may carry the next month's date: season 2026031 runs from 2 March to 6 April, and
  // its last tournament is 202604031.
  for (chrono::sys_days day = first + slot.AfterMonday; day < last; day += chrono::weeks(1)) {
    const chrono::year_month_day date(day);
    const std::int64_t digits =
        (int{date.year()} * 100LL + unsigned{date.month()}) * 100 + unsigned{date.day()};
    season.Periods.push_back(
        {{LocalMidnight(day), LocalMidnight(day + slot.Length)}, digits * 10 + typeDigit, slot.RewardId});
  }
  return season;
}

std::optional<Season> Calendar::Find(std::int64_t id) const {
  if (fixedSeasons_) {
    const auto found = std::ranges::find(*fixedSeasons_, id, &Season::Id);
    return found == fixedSeasons_->end() ? std::nullopt : std::optional(*found);
  }
  // 2026031 gives type 1, month 3, year 2026. A negative id leaves a type below 1 and is refused.
  const std::int64_t type = id % 10;
  const std::int64_t month = id / 10 % 100;
  const std::int64_t year = id / 1000;
  if (type < 1 || type > 2 || month < 1 || month > 12 || year < FirstYear || year > LastYear)
    return std::nullopt;
  return MonthlySeason(static_cast<LeaderboardType>(type), static_cast<int>(year),
                       static_cast<unsigned>(month));
}

std::vector<Season> Calendar::Running(LeaderboardType type, std::int64_t now) const {
  std::vector<Season> seasons = Around(type, now);
  std::erase_if(seasons, [&](const Season& season) { return !season.Contains(now); });
  return seasons;
}

std::vector<Season> Calendar::Coming(LeaderboardType type, std::int64_t now) const {
  std::vector<Season> seasons = Around(type, now);
  std::erase_if(seasons, [&](const Season& season) { return season.Start <= now; });
  return seasons;
}

std::vector<Season> Calendar::Around(LeaderboardType type, std::int64_t now) const {
  std::vector<Season> seasons;
  if (fixedSeasons_) {
    std::ranges::copy_if(*fixedSeasons_, std::back_inserter(seasons),
                         [&](const Season& season) { return season.Type == type; });
    return seasons;
  }
  const chrono::year_month_day today(chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(now))));
  // Last month's season runs on until this month's first Monday, and next month's may be the only
  // one still to come. Adding months carries the year.
  for (const int offset : {-1, 0, 1}) {
    const chrono::year_month month = today.year() / today.month() + chrono::months(offset);
    seasons.push_back(MonthlySeason(type, int{month.year()}, unsigned{month.month()}));
  }
  return seasons;
}

}  // namespace lorvane::server
