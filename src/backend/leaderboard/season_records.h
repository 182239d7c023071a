// Seasons, their periods and their rewards. Times stay in whole seconds, since a server may send any.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/leaderboard/season_filters.h"

namespace lorvane::backend {

class Wire;

// The numbers start at 1, so a field that was only value-initialised holds 0 and equals neither
// name. SeasonService::Gate throws for such a value.
enum class LeaderboardType { Individual = 1, Team = 2 };
enum class GetActiveSeasonStatus { Ok = 1, GameIdNotFound = 2, NoActiveSeason = 3 };
enum class GetNextSeasonStatus { Ok = 1, NoNextSeason = 2 };
enum class RewardType { ByFixedRank = 1 };

// The records of this file are only ever read from the wire. Their text forms are for logs.
struct PeriodInfo {
  // In a current period, an id below 1 means that no period is running, and
  // GetCurrentSeasonInfoResult::Map then drops the whole period.
  std::int64_t Id = 0;
  std::string LocalizationKey;
  // The reward configuration, if the period has one.
  std::optional<int> RewardId;

  void Map(Wire& wire);
  std::string ToString() const;
};

struct CurrentPeriodInfo : PeriodInfo {
  // Counted from the moment of the server's answer. SeasonService takes the age of its snapshot
  // off before handing it on; the dates below stay as they were sent.
  std::chrono::seconds RemainingTime{};
  std::chrono::sys_seconds StartDate;
  std::chrono::sys_seconds EndDate;

  void Map(Wire& wire);
  std::string ToString() const;
};

struct NextPeriodInfo : PeriodInfo {
  // Decides which of several coming periods is kept, and is shortened with the snapshot's age like
  // RemainingTime.
  std::chrono::seconds TimeToStart{};
  std::chrono::seconds Duration{};

  void Map(Wire& wire);
  std::string ToString() const;
};

struct SeasonInfo {
  int Id = 0;
  FilterCollection Filters;
  std::chrono::seconds RemainingTime{};
  std::chrono::sys_seconds StartDate;
  std::chrono::sys_seconds EndDate;
  int LeaderboardConfigId = 0;
  // The type needs its namespace because the member has the same name and would otherwise change
  // what that name means within the struct.
  backend::LeaderboardType LeaderboardType{};
  std::string LocalizationKey;

  void Map(Wire& wire);
  std::string ToString() const;
};

// A running season.
struct GetCurrentSeasonInfoResult {
  SeasonInfo Season;
  std::optional<CurrentPeriodInfo> CurrentPeriod;
  // The soonest of those to come.
  std::optional<NextPeriodInfo> NextPeriod;

  void Map(Wire& wire);
  std::string ToString() const;
};

struct GetActiveSeasonsResponse {
  GetActiveSeasonStatus Status{};
  // May hold seasons of another type than the one asked for; SeasonService removes those before it
  // uses the list.
  std::vector<GetCurrentSeasonInfoResult> CurrentSeasons;

  void Map(Wire& wire);
  std::string ToString() const;
};

// Just enough to choose a season and say when it starts. Its periods and dates take a second
// request, made with the Id.
struct NextSeasonId {
  int Id = 0;
  FilterCollection Filters;
  std::chrono::seconds TimeToStart{};
  backend::LeaderboardType LeaderboardType{};

  void Map(Wire& wire);
  std::string ToString() const;
};

struct GetNextSeasonsResponse {
  GetNextSeasonStatus Status{};
  std::vector<NextSeasonId> NextSeasons;

  void Map(Wire& wire);
  std::string ToString() const;
};

// A period within a season's definition. It has dates and a flag but no countdown, so it does not
// go stale as CurrentPeriodInfo does.
struct Period : PeriodInfo {
  std::chrono::sys_seconds StartDate;
  std::chrono::sys_seconds EndDate;
  bool IsActive = false;

  void Map(Wire& wire);
  std::string ToString() const;
};

// A season's whole definition.
struct GetSeasonResponse {
  int Id = 0;
  int GameId = 0;
  int LeaderboardConfigId = 0;
  FilterCollection Filters;
  std::chrono::sys_seconds StartDate;
  std::chrono::sys_seconds EndDate;
  std::vector<Period> Periods;
  std::string LocalizationKey;
  bool IsActive = false;

  void Map(Wire& wire);
  std::string ToString() const;
};

// SeasonService builds it as an aggregate, from the definition and then the countdown. A
// constructor, or a new member before TimeToStart, would break that.
struct NextSeason : GetSeasonResponse {
  std::chrono::seconds TimeToStart{};

  std::string ToString() const;
};

struct RewardItem {
  int Rank = 0;
  std::string Reward;

  void Map(Wire& wire);
  std::string ToString() const;
};

struct GetRewardConfigurationResponse {
  int Id = 0;
  int GameId = 0;
  std::string ConfigurationName;
  backend::RewardType RewardType{};
  std::vector<RewardItem> RewardItems;

  void Map(Wire& wire);
  std::string ToString() const;
};

}  // namespace lorvane::backend
