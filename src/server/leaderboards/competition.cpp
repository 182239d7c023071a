/*
 * Carries out what a tournament or league request asks: adding a score, finding the viewer's
 * group, reporting progress, and showing or marking results. Scores and groups go from the
 * request's season to the period under way and then to the standings, while progress and results
 * start from the viewer's stored entries. The free functions at the end check the score and shape
 * the JSON rows.
 */
#include "server/leaderboards/competition.h"

#include "server/leaderboards/rewards.h"
#include "server/leaderboards/stored_calendar.h"

namespace lorvane::server {
namespace {

// Separate bits, since one viewer can have several at once: a running group and an unseen result
// give 6.
constexpr int InGroupFlag = 2;
constexpr int ResultAvailableFlag = 4;
constexpr int ComputingFlag = 8;

constexpr int OnlyLeagueId = 1;
constexpr double MaxScorePerRequest = 1'000'000;

}  // namespace

// Keeps a reference to the call, which must outlive this object.
Competition::Competition(const Call& call, LeaderboardType type, Viewer viewer)
    : call_(call), type_(type), viewer_(std::move(viewer)), standings_(call.Db) {}

// The checks go from season to period, so a finished season is told apart from a gap between
// periods. A season yet to start also gives NoActivePeriod. The score is taken as it comes;
// RequestedScore holds the range check.
Competition::Scored Competition::AddScore(double score) {
  const auto season = FindSeason();
  if (!season) return {ScoreStatus::SeasonNotFound};
  if (call_.Now >= season->End) return {ScoreStatus::SeasonFinished};
  const Period* period = season->PeriodAt(call_.Now);
  if (!period) return {ScoreStatus::NoActivePeriod};

  const AddedScore added = standings_.AddScore(viewer_.Entrant, *season, *period, score, call_.Now);
  return {added.IsFirst ? ScoreStatus::NewGroup : ScoreStatus::Ok, added};
}

// Same order of checks as AddScore, but the numbers differ: NoActivePeriod is 8 here and 4 there.
// Id stays 0 unless the status is Ok.
Competition::CurrentGroup Competition::FindCurrentGroup() {
  const auto season = FindSeason();
  if (!season) return {GroupStatus::SeasonNotFound};
  if (call_.Now >= season->End) return {GroupStatus::SeasonFinished};
  const Period* period = season->PeriodAt(call_.Now);
  if (!period) return {GroupStatus::NoActivePeriod};

  const auto group = standings_.GroupOf(viewer_.Entrant, *season, *period);
  if (!group) return {GroupStatus::HasNotPlayedThisPeriod};
  return {GroupStatus::Ok, *group};
}

Competition::Progress Competition::ReadProgress() {
  const auto seasonId = call_.Body.Find("sid");
  const Calendar calendar = LoadCalendar(call_.Db);
  const auto isCurrent = [&](const Entry& entry) {
    if (seasonId && seasonId->As<std::int64_t>() != entry.SeasonId) return false;
    // A clock that was set back can leave an entry in a period that has yet to start.
    const auto season = calendar.Find(entry.SeasonId);
    const Period* period = season ? season->PeriodAt(call_.Now) : nullptr;
    return period && period->Id == entry.PeriodId;
  };

  Progress progress;
  for (const Entry& entry : standings_.Entries(viewer_)) {
    if (entry.IsRunning(call_.Now)) {
      // Only the first current entry is reported. One that is running but not current sets no flag
      // at all, and "sid" filters nothing but these running entries.
      if (progress.Running || !isCurrent(entry)) continue;
      progress.Flags |= InGroupFlag;
      progress.Running = entry;
    } else if (!entry.HasResult(call_.Now)) {
      progress.Flags |= ComputingFlag;
    } else if (!entry.ResultSeen) {
      progress.Flags |= ResultAvailableFlag;
      progress.PendingSeasonIds.emplace_back(entry.SeasonId);
      progress.PendingResults.push_back(Json::Object{
          {"sid", entry.SeasonId}, {"pid", entry.PeriodId}, {"lid", OnlyLeagueId}, {"gid", entry.GroupId}});
    }
  }
  return progress;
}

std::optional<Entry> Competition::FindResult() {
  const std::int64_t seasonId = call_.Int("sid");
  std::optional<Entry> latest;
  for (const Entry& entry : standings_.Entries(viewer_)) {
    if (entry.SeasonId != seasonId || !entry.HasResult(call_.Now)) continue;
    // Rests on Entries giving the oldest first. With A seen and B and C unseen, B is returned;
    // with all three seen, the loop runs out and leaves C.
    if (!entry.ResultSeen) return entry;
    latest = entry;
  }
  return latest;
}

MarkStatus Competition::MarkResultSeen() {
  const auto entry = FindResult();
  if (!entry) return MarkStatus::NoResultToMark;
  // FindResult prefers unseen results, so a seen one here means the season has none left to mark.
  if (entry->ResultSeen) return MarkStatus::AlreadyMarked;
  standings_.MarkSeen(viewer_, *entry);
  return MarkStatus::Ok;
}

Json Competition::LiveScores(std::int64_t groupId) {
  return Json::ArrayOf(standings_.Group(groupId), LiveRow);
}

Json Competition::FinalRanking(const Entry& entry) {
  int rank = 0;
  return Json::ArrayOf(Ranked(standings_.Group(entry.GroupId)), [&](const Standing& standing) {
    // Ranks count rows in the order Ranked gives them, from 1, so equal scores still get different
    // ranks and each its own reward.
    ++rank;
    return FinalRow(standing, rank, RewardFor(entry.RewardId, rank));
  });
}

std::optional<Season> Competition::FindSeason() const {
  auto season = LoadCalendar(call_.Db).Find(call_.Int("sid"));
  // An id of the other type counts as not found: a tournament request for league season 2026032
  // gets nothing.
  if (season && season->Type != type_) return std::nullopt;
  return season;
}

double RequestedScore(const Call& call) {
  const auto score = call.Body.Get<double>("s");
  // Zero and the maximum itself are both accepted.
  if (score < 0 || score > MaxScorePerRequest) throw Refusal{EnvelopeStatus::InvalidParameter};
  return score;
}

Json LiveRow(const Standing& standing) {
  return Json::Object{{"uid", standing.Entrant}, {"s", standing.Score}, {"lp", standing.LastPlayed}};
}

Json FinalRow(const Standing& standing, int rank, const std::string& reward) {
  return Json::Object{{"uid", standing.Entrant}, {"rk", rank}, {"s", standing.Score}, {"rw", reward}};
}

Json ResultHeading(const std::optional<Entry>& entry) {
  if (!entry) return Json::Object{{"st", static_cast<int>(ResultStatus::NoResultToDisplay)}};
  return Json::Object{{"st", static_cast<int>(ResultStatus::Ok)},
                      {"sid", entry->SeasonId},
                      {"pid", entry->PeriodId},
                      {"lid", OnlyLeagueId}};
}

}  // namespace lorvane::server
