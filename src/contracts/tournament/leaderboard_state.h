// Where the tournament stands, for the features that follow it. Its dates are local.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/reactive_property.h"

namespace lorvane::contracts {

enum class LeaderboardState {
  Unknown,
  // Locked, or between periods.
  None,
  ServerMaintenance,
  ServiceError,
  InnerError,
  // A period runs on the server, but no tournament event on this device.
  NotInEvent,
  InGroup,
  NotInGroup,
  HasResult,
  ResultDisplayed,
  WaitForResult,
};

// The cup counts at which a season's three special chests and its trophy chest open.
struct LeaderboardChestsConfig {
  int c1 = 0;
  int c2 = 0;
  int c3 = 0;
  int tc = 0;

  bool operator==(const LeaderboardChestsConfig&) const = default;
};

struct LeaderboardReward {
  int CoinsCurrency = 0;
  // Cups in a tournament, watering cans in a league.
  int EventCurrency = 0;

  bool operator==(const LeaderboardReward&) const = default;
};

struct LeaderboardResultInfo {
  LeaderboardReward Reward;
  int NbUserInGroup = 0;
  // From 1; 0 when the player is not in the list.
  int UserPosition = 0;
  int Rank = 0;
  double Score = 0;

  bool operator==(const LeaderboardResultInfo&) const = default;
};

struct CurrentPeriodInfo {
  std::int64_t Id = 0;
  DateTime PeriodEndTime;

  bool IsAlive(DateTime now) const { return now < PeriodEndTime; }
  bool operator==(const CurrentPeriodInfo&) const = default;
};

struct NextPeriodInfo {
  DateTime PeriodStartTime;
  DateTime PeriodEndTime;

  bool IsAlive(DateTime now) const { return PeriodStartTime <= now && now < PeriodEndTime; }
  bool WillBeAlive(DateTime begin, DateTime end) const {
    return begin <= PeriodStartTime && PeriodStartTime < end;
  }
  bool operator==(const NextPeriodInfo&) const = default;
};

struct LeaderboardInfo {
  LeaderboardState State = LeaderboardState::Unknown;
  std::optional<int> SeasonId;
  std::string SeasonName;
  LeaderboardChestsConfig ChestsConfigs;
  std::optional<LeaderboardResultInfo> ResultInfo;
  std::optional<contracts::CurrentPeriodInfo> CurrentPeriodInfo;
  std::optional<contracts::NextPeriodInfo> NextPeriodInfo;
  // In ServiceError: the server could not be reached at all, rather than answered with a failure.
  bool ServerOutOfReach = false;
  // Set on a copy of another state that left its periods behind: such a copy says nothing of the period,
  // not even that it is unknown.
  bool PeriodsLeftBehind = false;

  // The state is a failure, or nothing has been asked yet.
  bool IsErrorState() const {
    return State == LeaderboardState::Unknown || State == LeaderboardState::ServerMaintenance ||
           State == LeaderboardState::ServiceError || State == LeaderboardState::InnerError;
  }
  // The period is unknown for want of an answer, not because there is none.
  bool IsErrorStatus() const { return IsErrorState() && !PeriodsLeftBehind; }
  bool operator==(const LeaderboardInfo&) const = default;
};

struct LeaderboardPosition {
  int Position = 0;
  // The place is that of a finished period.
  bool IsResult = false;

  bool operator==(const LeaderboardPosition&) const = default;
};

// Both are empty until something is known.
class ILeaderboardStatus {
 public:
  virtual ~ILeaderboardStatus() = default;

  virtual ReadOnlyReactiveProperty<std::optional<LeaderboardInfo>> Info() const = 0;
  virtual ReadOnlyReactiveProperty<std::optional<LeaderboardPosition>> Position() const = 0;
};

}  // namespace lorvane::contracts
