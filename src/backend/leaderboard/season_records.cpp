#include "backend/leaderboard/season_records.h"

#include <algorithm>

#include "backend/wire/wire.h"

namespace lorvane::backend {

namespace {

FilterCollection ReadFilters(Wire& wire) {
  std::string text;
  wire("f", text);
  return FilterCollection(text);
}

}  // namespace

void PeriodInfo::Map(Wire& wire) {
  wire("id", Id)("lk", LocalizationKey)("rid", RewardId);
  if (RewardId < 1) RewardId.reset();
}

void CurrentPeriodInfo::Map(Wire& wire) {
  PeriodInfo::Map(wire);
  wire("rs", RemainingTime)("pst", StartDate)("pet", EndDate);
}

void NextPeriodInfo::Map(Wire& wire) {
  PeriodInfo::Map(wire);
  wire("tts", TimeToStart)("d", Duration);
}

void SeasonInfo::Map(Wire& wire) {
  wire("sid", Id)("srs", RemainingTime)("sst", StartDate)("set", EndDate);
  wire("lcid", LeaderboardConfigId)("lt", LeaderboardType)("slk", LocalizationKey);
  Filters = ReadFilters(wire);
}

void GetCurrentSeasonInfoResult::Map(Wire& wire) {
  Season.Map(wire);
  std::vector<NextPeriodInfo> coming;
  wire("cp", CurrentPeriod)("np", coming);
  // The server says "no period" with one that has no id.
  if (CurrentPeriod && CurrentPeriod->Id < 1) CurrentPeriod.reset();
  if (!coming.empty()) NextPeriod = std::ranges::min(coming, {}, &NextPeriodInfo::TimeToStart);
}

void GetActiveSeasonsResponse::Map(Wire& wire) { wire("s", Status)("cs", CurrentSeasons); }

void NextSeasonId::Map(Wire& wire) {
  wire("id", Id)("tts", TimeToStart)("lt", LeaderboardType);
  Filters = ReadFilters(wire);
}

void GetNextSeasonsResponse::Map(Wire& wire) { wire("s", Status)("ns", NextSeasons); }

void Period::Map(Wire& wire) {
  PeriodInfo::Map(wire);
  wire("st", StartDate)("et", EndDate)("a", IsActive);
}

void GetSeasonResponse::Map(Wire& wire) {
  wire("id", Id)("gid", GameId)("lid", LeaderboardConfigId)("st", StartDate)("et", EndDate);
  wire("p", Periods)("lk", LocalizationKey)("ia", IsActive);
  Filters = ReadFilters(wire);
}

void RewardItem::Map(Wire& wire) { wire("rk", Rank)("rw", Reward); }

void GetRewardConfigurationResponse::Map(Wire& wire) {
  wire("id", Id)("gid", GameId)("n", ConfigurationName)("rt", RewardType)("i", RewardItems);
}

}  // namespace lorvane::backend
