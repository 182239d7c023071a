/*
 * Answers the requests that create, find, list and edit teams. Handlers read short keys from the
 * call, work through Teams and build their JSON with the shared helpers. Creation and edits run
 * the same two checks, whose bits are ORed together so that one refusal can name several problems,
 * and they store nothing until the checks pass. The edits are one template; each route tells it
 * which key to read and which field to change.
 */
#include "server/teams/team_routes.h"

#include "engine/text/utf8.h"
#include "server/teams/teams.h"
#include "server/users/wording.h"

namespace lorvane::server {
namespace {

// Creation and edits share these bits.
namespace team_status {
constexpr int Ok = 1;
// Set with every refusal of a creation or edit, beside the bits that say why: a name too short and
// a description too long give 2 + 16 + 64 = 82.
constexpr int Error = 2;
constexpr int NameIsOffensive = 4;
constexpr int NameIsTooLong = 8;
constexpr int NameIsTooShort = 16;
constexpr int DescriptionIsOffensive = 32;
constexpr int DescriptionIsTooLong = 64;
constexpr int AlreadyInAnotherTeam = 128;
// Has the same value as AlreadyInAnotherTeam, so the game has to read 128 by the route it called:
// the other one for creation, this one for edits.
constexpr int NotInTeam = 128;
constexpr int NotOwner = 256;
constexpr int LogoIsTooLong = 512;
constexpr int MinLevelIsTooLow = 1024;
constexpr int VisibilityIsInvalid = 2048;
}  // namespace team_status

enum class SuggestionStatus { Ok = 1, AlreadyInTeam = 2 };
enum class MembersStatus { Ok = 1, NotInTeam = 2 };
enum class Role { Admin = 1, Member = 2 };

constexpr double PointsPerTeamLevel = 100;

int WordingProblems(const Team& team) {
  // Lengths count UTF-16 units, so a character outside the basic plane, such as most emoji, counts
  // as two.
  const std::size_t nameLength = utf8::Utf16Length(team.Name);
  int problems = 0;
  if (IsOffensive(team.Name)) problems |= team_status::NameIsOffensive;
  if (nameLength > MaxNameLength) problems |= team_status::NameIsTooLong;
  if (nameLength < MinNameLength) problems |= team_status::NameIsTooShort;
  if (IsOffensive(team.Description)) problems |= team_status::DescriptionIsOffensive;
  if (utf8::Utf16Length(team.Description) > MaxDescriptionLength)
    problems |= team_status::DescriptionIsTooLong;
  return problems;
}

int SettingProblems(const Team& team) {
  int problems = 0;
  // Unlike the name, the logo is measured in bytes.
  if (team.Logo.size() > MaxPictureIdLength) problems |= team_status::LogoIsTooLong;
  if (team.MinLevel < 0) problems |= team_status::MinLevelIsTooLow;
  if (team.Visibility != TeamVisibility::VisibleToEveryone &&
      team.Visibility != TeamVisibility::VisibleButPrivate) {
    problems |= team_status::VisibilityIsInvalid;
  }
  return problems;
}

Json BasicInfo(const Team& team) {
  return Json::Object{{"id", team.Id},
                      {"oid", team.Owner},
                      {"n", team.Name},
                      {"d", team.Description},
                      {"l", team.Logo},
                      {"mlj", team.MinLevel},
                      {"mmc", team.MaxMembers},
                      {"mc", team.MemberCount},
                      {"ec", team.EntryConditions},
                      {"lg", team.Language},
                      {"v", static_cast<int>(team.Visibility)},
                      {"cdt", team.Created}};
}

Json FullInfo(const Team& team) {
  // The cast drops the fraction: 250 points make level 2, and 99 make level 0.
  return BasicInfo(team).Set("tl", static_cast<std::int64_t>(team.Points / PointsPerTeamLevel));
}

Json MemberList(const Call& call, const Team& team) {
  return Json::ArrayOf(Teams(call.Db).Members(team.Id), [&](const Membership& member) {
    // Roles are not stored but follow from the team's owner, so a change of owner moves the role
    // with it.
    const Role role = member.User == team.Owner ? Role::Admin : Role::Member;
    return Json::Object{
        {"uid", member.User}, {"r", static_cast<int>(role)}, {"l", member.Level}, {"adt", member.Joined}};
  });
}

Json CreateTeam(const Call& call) {
  // The size limit and the points are not read from the request, so they keep the defaults of
  // Team, 30 and 0.
  const Team draft{.Owner = call.User,
                   .Name = call.Text("n"),
                   .Description = call.Text("d"),
                   .Logo = call.Text("l"),
                   .MinLevel = call.Int("mlj"),
                   .EntryConditions = call.Text("ec"),
                   .Language = call.Int("lg"),
                   .Visibility = call.Body.Get<TeamVisibility>("v"),
                   .Created = call.Now};
  Teams teams(call.Db);
  // A player already in a team who sends too short a name gets 2 + 16 + 128 = 146. An overlong
  // logo alone gives just 2.
  int problems = WordingProblems(draft);
  if (teams.MembershipOf(call.User)) problems |= team_status::AlreadyInAnotherTeam;
  // Creation has no bits of its own for bad settings.
  if (problems != 0 || SettingProblems(draft) != 0) return StatusAnswer(team_status::Error | problems);

  const std::string id = teams.Create(draft);
  // Create adds no member. Without this row TeamOf would not find the team, and its owner could
  // not edit it. The level is stored as sent, without the shift that Join makes.
  teams.AddMember({call.User, id, call.Int("ul"), call.Now});
  // Read back because the draft has neither the new id nor a member count that includes the owner.
  return StatusAnswer(team_status::Ok).Set("tbi", FullInfo(teams.Find(id).value()));
}

Json GetCurrentTeamInfo(const Call& call) {
  // Stays empty for a player without a team, who then gets an empty object and no error status.
  Json::Object info;
  if (const auto team = Teams(call.Db).TeamOf(call.User)) {
    info = {{"bi", BasicInfo(*team)}, {"m", MemberList(call, *team)}};
  }
  return Json::Object{{"ti", info}};
}

Json GetCurrentTeamMembers(const Call& call) {
  const auto team = Teams(call.Db).TeamOf(call.User);
  if (!team) return StatusAnswer(MembersStatus::NotInTeam);
  return StatusAnswer(MembersStatus::Ok).Set("m", MemberList(call, *team));
}

Json GetTeamFullInfo(const Call& call) {
  const auto team = Teams(call.Db).Find(call.Text("tid"));
  return Json::Object{{"tfi", team ? FullInfo(*team) : Json::Object{}}};
}

Json GetTeamsMinimalInfo(const Call& call) {
  Json::Array found;
  // Unknown ids are skipped, so the answer can be shorter than the request.
  for (const std::string& id : call.Body["tids"].List<std::string>()) {
    if (const auto team = Teams(call.Db).Find(id)) {
      found.push_back(Json::Object{{"id", id}, {"n", team->Name}, {"l", team->Logo}});
    }
  }
  return Json::Object{{"t", found}};
}

Json GetAvailableTeams(const Call& call) {
  Teams teams(call.Db);
  if (teams.MembershipOf(call.User)) return StatusAnswer(SuggestionStatus::AlreadyInTeam);
  return StatusAnswer(SuggestionStatus::Ok)
      .Set("t", Json::ArrayOf(teams.Suggest(call.Int("ul"), call.Int("lg")), BasicInfo));
}

Json SearchTeamsByName(const Call& call) {
  return Json::Object{{"t", Json::ArrayOf(Teams(call.Db).Search(call.Text("n")), BasicInfo)}};
}

// T follows from the member pointer: &Team::MinLevel makes the value a 64-bit integer, &Team::Name
// a string.
template <class T>
Json Edit(const Call& call, std::string_view key, T Team::* field) {
  T value = call.Body.Get<T>(key);
  Teams teams(call.Db);
  // This is a copy. Only Update stores it, so a refused edit leaves the saved team alone.
  auto team = teams.TeamOf(call.User);
  if (!team) return StatusAnswer(team_status::Error | team_status::NotInTeam);
  if (team->Owner != call.User) return StatusAnswer(team_status::Error | team_status::NotOwner);

  (*team).*field = std::move(value);
  // Checks the whole team, not just the new value. The two sets of bits do not overlap: a minimum
  // level of -1 alone gives 2 + 1024 = 1026.
  const int problems = WordingProblems(*team) | SettingProblems(*team);
  if (problems != 0) return StatusAnswer(team_status::Error | problems);
  teams.Update(*team);
  return StatusAnswer(team_status::Ok);
}

}  // namespace

Routes TeamRoutes() {
  static constexpr Route Table[] = {
      {"/Team/CreateTeam", Access::LoggedIn, CreateTeam},
      {"/Team/GetCurrentTeamInfo", Access::LoggedIn, GetCurrentTeamInfo},
      {"/Team/GetCurrentTeamMembers", Access::LoggedIn, GetCurrentTeamMembers},
      {"/Team/GetTeamFullInfo", Access::LoggedIn, GetTeamFullInfo},
      {"/Team/GetTeamsMinimalInfo", Access::LoggedIn, GetTeamsMinimalInfo},
      {"/Team/GetAvailableTeams", Access::LoggedIn, GetAvailableTeams},
      {"/Team/SearchTeamsByName", Access::LoggedIn, SearchTeamsByName},
      {"/Team/SetTeamName", Access::LoggedIn, [](const Call& c) { return Edit(c, "n", &Team::Name); }},
      {"/Team/SetTeamDescription", Access::LoggedIn,
       [](const Call& c) { return Edit(c, "d", &Team::Description); }},
      {"/Team/SetTeamLogo", Access::LoggedIn, [](const Call& c) { return Edit(c, "l", &Team::Logo); }},
      {"/Team/SetTeamMinLevelToJoin", Access::LoggedIn,
       [](const Call& c) { return Edit(c, "mlj", &Team::MinLevel); }},
      {"/Team/SetTeamVisibility", Access::LoggedIn,
       [](const Call& c) { return Edit(c, "v", &Team::Visibility); }},
  };
  return Table;
}

}  // namespace lorvane::server
