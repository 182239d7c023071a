/*
 * Answers questions about seasons, periods and rewards, none of which depend on who is asking.
 * Each season handler loads the calendar afresh, picks seasons by type and time or by id, and
 * turns them into JSON measured against the call's own time. Ids link the answers: a season's
 * "sid" leads to GetSeason, and a period's "rid" is what GetReward takes as "rcid".
 */
#include "server/leaderboards/config_routes.h"

#include "server/leaderboards/rewards.h"
#include "server/leaderboards/stored_calendar.h"

namespace lorvane::server {
namespace {

// These numbers go out in the answer, and having no season is 3 here but 2 for the next seasons.
enum class ActiveSeasonStatus { Ok = 1, NoActiveSeason = 3 };
enum class NextSeasonStatus { Ok = 1, NoNextSeason = 2 };

// Sent as "gid", a key that holds a group's id in the results Competition lists.
constexpr int GameNumber = 1;
constexpr int RewardByFixedRank = 1;

LeaderboardType RequestedType(const Call& call) {
  const auto type = call.Body.Get<LeaderboardType>("lt");
  // The body can hold a number that is no enumerator, so it is checked before the calendar uses it
  // as an id's last digit.
  if (type != LeaderboardType::Individual && type != LeaderboardType::Team) {
    throw Refusal{EnvelopeStatus::InvalidParameter};
  }
  return type;
}

Json CurrentPeriod(const Season& season, std::int64_t now) {
  const Period* period = season.PeriodAt(now);
  // Between periods, as on a Wednesday for tournaments, the object stays but holds only an id of
  // 0.
  if (!period) return Json::Object{{"id", 0}};
  return Json::Object{{"id", period->Id},     {"lk", ""},           {"rs", period->End - now},
                      {"pst", period->Start}, {"pet", period->End}, {"rid", period->RewardId}};
}

Json NextPeriods(const Season& season, std::int64_t now) {
  Json::Array periods;
  for (const Period& period : season.Periods) {
    // Leaves out the period under way, which CurrentPeriod reports, so "tts" is always above zero.
    if (period.Start <= now) continue;
    periods.push_back(Json::Object{{"id", period.Id},
                                   {"lk", ""},
                                   {"tts", period.Start - now},
                                   {"d", period.End - period.Start},
                                   {"rid", period.RewardId}});
  }
  return periods;
}

Json GetActiveSeasons(const Call& call) {
  const auto seasons = LoadCalendar(call.Db).Running(RequestedType(call), call.Now);
  const auto describe = [&](const Season& season) {
    const int type = static_cast<int>(season.Type);
    return Json::Object{{"sid", season.Id},
                        {"f", season.Filter},
                        {"srs", season.End - call.Now},
                        {"sst", season.Start},
                        {"set", season.End},
                        {"lcid", type},
                        {"lt", type},
                        {"slk", season.Chests},
                        {"cp", CurrentPeriod(season, call.Now)},
                        {"np", NextPeriods(season, call.Now)}};
  };
  // With no season running, "cs" is still sent, as an empty array beside the status.
  return StatusAnswer(seasons.empty() ? ActiveSeasonStatus::NoActiveSeason : ActiveSeasonStatus::Ok)
      .Set("cs", Json::ArrayOf(seasons, describe));
}

Json GetNextSeasons(const Call& call) {
  // The rolling calendar can give two: on 1 June 2026 both June's season, from the 8th, and July's
  // are to come. By 10 June only July's is.
  const auto seasons = LoadCalendar(call.Db).Coming(RequestedType(call), call.Now);
  const auto describe = [&](const Season& season) {
    return Json::Object{{"id", season.Id},
                        {"f", season.Filter},
                        {"tts", season.Start - call.Now},
                        {"lt", static_cast<int>(season.Type)}};
  };
  return StatusAnswer(seasons.empty() ? NextSeasonStatus::NoNextSeason : NextSeasonStatus::Ok)
      .Set("ns", Json::ArrayOf(seasons, describe));
}

Json GetSeason(const Call& call) {
  const auto season = LoadCalendar(call.Db).Find(call.Int("sid"));
  // Unlike the lists above, which answer with a status of their own, an unknown id refuses the
  // whole request.
  if (!season) throw Refusal{EnvelopeStatus::ResourceNotFound};
  const auto describe = [&](const Period& period) {
    return Json::Object{{"id", period.Id},        {"st", period.Start}, {"et", period.End},
                        {"rid", period.RewardId}, {"lk", ""},           {"a", period.Contains(call.Now)}};
  };
  return Json::Object{{"id", season->Id},
                      {"gid", GameNumber},
                      {"lid", static_cast<int>(season->Type)},
                      {"f", season->Filter},
                      {"st", season->Start},
                      {"et", season->End},
                      {"p", Json::ArrayOf(season->Periods, describe)},
                      {"lk", season->Chests},
                      {"ia", season->Contains(call.Now)}};
}

Json GetReward(const Call& call) {
  const std::int64_t id = call.Int("rcid");
  Json::Array items;
  for (int rank = 1; rank <= RewardedRanks(id); ++rank) {
    items.push_back(Json::Object{{"rk", rank}, {"rw", RewardFor(id, rank)}});
  }
  // Must come before the answer is built, since there any id but the league's would be named
  // "Tournament".
  if (items.empty()) throw Refusal{EnvelopeStatus::ResourceNotFound};
  return Json::Object{{"id", id},
                      {"gid", GameNumber},
                      {"n", id == LeagueRewardId ? "League" : "Tournament"},
                      {"rt", RewardByFixedRank},
                      {"i", items}};
}

}  // namespace

Routes ConfigRoutes() {
  static constexpr Route Table[] = {
      {"/Config/GetActiveSeasons", Access::Anyone, GetActiveSeasons},
      {"/Config/GetNextSeasons", Access::Anyone, GetNextSeasons},
      {"/Config/GetSeason", Access::Anyone, GetSeason},
      {"/Config/GetReward", Access::Anyone, GetReward},
  };
  return Table;
}

}  // namespace lorvane::server
