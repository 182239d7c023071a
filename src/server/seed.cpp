/*
 * Writes a seed document into the database in the order that its parts depend on each other.
 * Seasons are stored first, because the Seeder loads its calendar once, when it is built, and uses
 * it to place scores. Players, teams, messages and the campaign follow, each through the Seeder,
 * which shares one time for all of them. Team members go through the same step as lone players, so
 * a member may have a tournament score besides a league score.
 */
#include "server/seed.h"

#include <fstream>
#include <iterator>

#include "server/leaderboards/standings.h"
#include "server/leaderboards/stored_calendar.h"
#include "server/storage/documents.h"
#include "server/teams/teams.h"

namespace lorvane::server {
namespace {

constexpr int English = 2;

// A missing list counts as an empty one, so each part of the seed may be left out.
std::vector<JsonReader> ItemsOf(const JsonReader& parent, std::string_view key) {
  const auto list = parent.Find(key);
  return list ? list->Items() : std::vector<JsonReader>();
}

// Holds what the parts of one seed have in common. The calendar is a copy taken at construction,
// so seasons stored afterwards would not be noticed.
class Seeder {
 public:
  Seeder(Database& database, std::int64_t now)
      : database_(database),
        now_(now),
        calendar_(LoadCalendar(database)),
        standings_(database),
        teams_(database) {}

  std::string AddPlayer(const JsonReader& player) {
    auto id = player.Get<std::string>("id");
    // REPLACE lets a seed name a player who exists already: the old row gives way to the new one.
    database_.Execute("REPLACE INTO users VALUES (?, ?, ?, ?)",
                      {id, player.Get("name", ""), player.Get("picture", ""), player.Get("flagged", false)});
    if (const auto score = player.Find("score")) Score(LeaderboardType::Individual, id, score->As<double>());
    return id;
  }

  void AddTeam(const JsonReader& seed) {
    const auto members = seed["members"].Items();
    // The first member is made the owner below, so an empty list has to be refused before front()
    // is called on it.
    if (members.empty()) seed["members"].Fail("a team needs a member");
    // The team comes before its members because Create gives the id that they are added under. The
    // owner is not skipped in the loop that follows, which adds the first member like the others.
    const std::string id = teams_.Create({
        .Owner = members.front().Get<std::string>("id"),
        .Name = seed.Get<std::string>("name"),
        .Description = seed.Get("description", ""),
        .Logo = seed.Get("logo", ""),
        .MinLevel = seed.Get("minLevel", 0),
        .MaxMembers = seed.Get("maxMembers", Team().MaxMembers),
        .Language = seed.Get("language", English),
        .Visibility = seed.Get("private", false) ? TeamVisibility::VisibleButPrivate
                                                 : TeamVisibility::VisibleToEveryone,
        .Created = now_,
        .Points = seed.Get("points", 0.0),
    });
    for (const JsonReader& member : members) {
      const std::string user = AddPlayer(member);
      teams_.AddMember({user, id, member.Get("level", 0), now_});
      const double score = member.Get("leagueScore", 0.0);
      // A member without a positive league score still joins the team, but gets no row in a group.
      if (score <= 0) continue;
      // Each member's score is added to the team's: 30 and 20 make a team score of 50, with 30 and
      // 20 kept for the members. The team takes a place only with the first of them, as AddScore
      // finds the same group again.
      for (const std::int64_t group : Score(LeaderboardType::Team, id, score)) {
        standings_.AddMemberScore(group, id, user, score, now_);
      }
    }
  }

  void AddMessage(const JsonReader& message) {
    database_.Execute("INSERT INTO messages VALUES (NULL, ?, ?, ?, ?)",
                      {message.Get("to", ""), message.Get<std::string>("type"), message.Get("data", ""),
                       message.Get("text", "")});
  }

  void SetCampaign(const JsonReader& campaign, const std::filesystem::path& folder) {
    std::ifstream picture(folder / campaign.Get<std::string>("picture"), std::ios::binary);
    // Checked before anything is written, and reported against the field that named the file.
    if (!picture) campaign["picture"].Fail("cannot be read");
    // The picture is a document of its own, because it is served from a different path than the
    // schedule.
    WriteDocument(database_, "campaign-picture", {std::istreambuf_iterator<char>(picture), {}});

    // Start and end are offsets in the seed and are stored as absolute times: an end of 3600
    // becomes one hour from now_. The id, link and end have no default and must be given.
    const Json schedule = Json::Object{{"id", campaign.Get<int>("id")},
                                       {"curl", campaign.Get<std::string>("link")},
                                       {"ads", campaign.Get("audiencePercent", 100.0)},
                                       {"mis", campaign.Get("maxDisplays", 1)},
                                       {"cbdd", campaign.Get("closeDelay", 0.0)},
                                       {"sts", now_ + campaign.Get("start", 0)},
                                       {"ets", now_ + campaign.Get<int>("end")},
                                       {"cbs", campaign.Get("closeSize", 0.0)},
                                       {"cbm", campaign.Get("closeMargin", 0.0)},
                                       {"ccc", campaign.Get("closeCircleColor", "")},
                                       {"cic", campaign.Get("closeIconColor", "")}};
    WriteDocument(database_, "campaign", schedule.Dump());
  }

 private:
  // Scores go to each running season's present period or, between periods, to its next. Answers the groups.
  std::vector<std::int64_t> Score(LeaderboardType type, const std::string& entrant, double score) {
    std::vector<std::int64_t> groups;
    for (const Season& season : calendar_.Running(type, now_)) {
      for (const Period& period : season.Periods) {
        // Skips what is over, so the first period left is the present one or the next. With ends
        // at 100, 200 and 300 and now_ at 150, the score goes to the second. This relies on the
        // periods being in order of time.
        if (period.End <= now_) continue;
        groups.push_back(standings_.AddScore(entrant, season, period, score, now_).GroupId);
        // One period for each season; without this the score would also count in all the later
        // ones.
        break;
      }
    }
    return groups;
  }

  Database& database_;
  std::int64_t now_;
  Calendar calendar_;
  Standings standings_;
  Teams teams_;
};

}  // namespace

void ApplySeed(Database& database, const JsonReader& seed, const std::filesystem::path& folder,
               std::int64_t now) {
  // Must come before the Seeder is built, or its calendar would lack these seasons.
  if (const auto seasons = seed.Find("seasons")) StoreFixedSeasons(database, *seasons, now);
  if (const auto update = seed.Find("update")) WriteDocument(database, "update", update->As<std::string>());

  Seeder seeder(database, now);
  for (const JsonReader& player : ItemsOf(seed, "players")) seeder.AddPlayer(player);
  for (const JsonReader& team : ItemsOf(seed, "teams")) seeder.AddTeam(team);
  for (const JsonReader& message : ItemsOf(seed, "messages")) seeder.AddMessage(message);
  if (const auto campaign = seed.Find("campaign")) seeder.SetCampaign(*campaign, folder);
}

}  // namespace lorvane::server
