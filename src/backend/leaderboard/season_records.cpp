/*
 * Reads seasons, periods and rewards from the wire by their short keys and writes them out as text
 * for logs. A record's Map hands its fields to the wire, and the records that build on PeriodInfo
 * let it read the common part first. Some answers are put in order on the way in: filter text is
 * parsed, ids below 1 become empty optionals, and of several coming periods one is kept. The rest
 * of the program therefore tests optionals and not special numbers.
 */
#include "backend/leaderboard/season_records.h"

#include <algorithm>

#include "backend/wire/text_form.h"
#include "backend/wire/wire.h"

namespace lorvane::backend {

namespace {

// The filters travel as a single string under "f". Only the parsed conditions are kept, so
// whatever the parser skips is gone from here on.
FilterCollection ReadFilters(Wire& wire) {
  std::string text;
  wire("f", text);
  return FilterCollection(text);
}

}  // namespace

void PeriodInfo::Map(Wire& wire) {
  wire("id", Id)("lk", LocalizationKey)("rid", RewardId);
  // An empty optional compares as less than any number, so this line also runs, without effect,
  // when there is no reward id. An id of 0 or below becomes "no reward".
  if (RewardId < 1) RewardId.reset();
}

void CurrentPeriodInfo::Map(Wire& wire) {
  // This Map hides the one of the base, which has to be called by name. Without the call the id,
  // the localization key and the reward would keep their defaults.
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
  // The season's fields lie beside "cp" and "np" in the same object, so the season reads from this
  // very wire and not from a key of its own.
  Season.Map(wire);
  std::vector<NextPeriodInfo> coming;
  wire("cp", CurrentPeriod)("np", coming);
  // The server says "no period" with one that has no id.
  if (CurrentPeriod && CurrentPeriod->Id < 1) CurrentPeriod.reset();
  // The order in the list does not matter: with periods starting in 7200 s and 600 s, the second
  // is kept. The minimum of an empty range is undefined, hence the check.
  if (!coming.empty()) NextPeriod = std::ranges::min(coming, {}, &NextPeriodInfo::TimeToStart);
}

void GetActiveSeasonsResponse::Map(Wire& wire) { wire("s", Status)("cs", CurrentSeasons); }

void NextSeasonId::Map(Wire& wire) {
  wire("id", Id)("tts", TimeToStart)("lt", LeaderboardType);
  Filters = ReadFilters(wire);
}

void GetNextSeasonsResponse::Map(Wire& wire) { wire("s", Status)("ns", NextSeasons); }

void Period::Map(Wire& wire) {
  // The dates of a period have other keys here than in CurrentPeriodInfo: "st" and "et" instead of
  // "pst" and "pet".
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

std::string PeriodInfo::ToString() const {
  return TextForm()("Id", Id)("LocalizationKey", LocalizationKey)("RewardId", RewardId);
}

// The base's ToString returns finished text that cannot be added to, so its fields are listed
// again. A field new to PeriodInfo has to be added in each of these forms.
std::string CurrentPeriodInfo::ToString() const {
  return TextForm()("Id", Id)("LocalizationKey", LocalizationKey)("RemainingTime", RemainingTime)(
      "StartDate", StartDate)("EndDate", EndDate)("RewardId", RewardId);
}

std::string NextPeriodInfo::ToString() const {
  return TextForm()("Id", Id)("LocalizationKey", LocalizationKey)("TimeToStart", TimeToStart)(
      "Duration", Duration)("RewardId", RewardId);
}

std::string SeasonInfo::ToString() const {
  return TextForm()("Id", Id)("Filters", Filters)("RemainingTime", RemainingTime)("StartDate", StartDate)(
      "EndDate", EndDate)("LeaderboardConfigId", LeaderboardConfigId)("LeaderboardType", LeaderboardType)(
      "LocalizationKey", LocalizationKey);
}

std::string GetCurrentSeasonInfoResult::ToString() const {
  return TextForm()("Season", Season)("CurrentPeriod", CurrentPeriod)("NextPeriod", NextPeriod);
}

std::string GetActiveSeasonsResponse::ToString() const {
  return TextForm()("Status", Status)("CurrentSeasons", CurrentSeasons);
}

std::string NextSeasonId::ToString() const {
  return TextForm()("Id", Id)("Filters", Filters)("TimeToStart", TimeToStart)("LeaderboardType",
                                                                              LeaderboardType);
}

std::string GetNextSeasonsResponse::ToString() const {
  return TextForm()("Status", Status)("NextSeasons", NextSeasons);
}

std::string Period::ToString() const {
  return TextForm()("Id", Id)("StartDate", StartDate)("EndDate", EndDate)("RewardId", RewardId)(
      "LocalizationKey", LocalizationKey)("IsActive", IsActive);
}

std::string GetSeasonResponse::ToString() const {
  return TextForm()("Id", Id)("GameId", GameId)("LeaderboardConfigId", LeaderboardConfigId)(
      "Filters", Filters)("StartDate", StartDate)("EndDate", EndDate)("LocalizationKey", LocalizationKey)(
      "IsActive", IsActive)("Periods", Periods);
}

// TimeToStart is the one field that GetSeasonResponse does not have. The inherited Map does not
// fill it; SeasonService sets it from the NextSeasonId.
std::string NextSeason::ToString() const {
  return TextForm()("Id", Id)("GameId", GameId)("LeaderboardConfigId", LeaderboardConfigId)(
      "Filters", Filters)("StartDate", StartDate)("EndDate", EndDate)("TimeToStart", TimeToStart)(
      "LocalizationKey", LocalizationKey)("IsActive", IsActive)("Periods", Periods);
}

std::string RewardItem::ToString() const { return TextForm()("Rank", Rank)("Reward", Reward); }

std::string GetRewardConfigurationResponse::ToString() const {
  return TextForm()("Id", Id)("GameId", GameId)("ConfigurationName", ConfigurationName)(
      "RewardType", RewardType)("RewardItems", RewardItems);
}

}  // namespace lorvane::backend
