/*
 * Sends requests to the team paths of a service running in the test, and judges them by the status
 * in "s" and by reading the team back. A fresh fixture gives each test two logged-in players:
 * ada_, who founded team_, and bo_, who has no team yet. Requests act on what earlier ones left
 * behind, so the order of the lines within a test matters.
 */
#include <gtest/gtest.h>

#include "support/server/test_service.h"

namespace lorvane::server {
namespace {

class ServerTeams : public testing::Test {
 protected:
  // Falls back to 0, a status that no test here expects, so a reply without "s" fails the
  // comparison.
  int Status(const TestService::Player& player, const std::string& path, Json::Object body = {}) {
    return service_.Post(player, path, std::move(body))["s"].Or(0);
  }
  int Join(const TestService::Player& player, const std::string& team) {
    return Status(player, "/TeamMember/JoinTeam", {{"tid", team}, {"ul", 60}});
  }
  Json Info() { return service_.Post(ada_, "/Team/GetTeamFullInfo", {{"tid", team_}})["tfi"]; }

  // Members are initialised in the order they are declared: the service must come first, and ada_
  // before the team she founds.
  TestService service_;
  TestService::Player ada_ = service_.LogIn("ada");
  TestService::Player bo_ = service_.LogIn("bo");
  std::string team_ = service_.CreateTeam(ada_, "Les Étoiles");
};

TEST_F(ServerTeams, JoiningChecksTheTeamAndThePlayer) {
  service_.Seed(JsonReader::Parse(R"({"teams": [
      {"name": "Expert", "minLevel": 500, "members": [{"id": "a"}]},
      {"name": "Full", "maxMembers": 1, "members": [{"id": "b"}]},
      {"name": "Closed", "private": true, "members": [{"id": "c"}]}]})",
                                  "seed"));
  // Four are suggested: team_ from the fixture at 0, then the three seeded ones in their order,
  // which the indexes below rely on.
  const Json suggested = service_.Post(bo_, "/Team/GetAvailableTeams", {{"ul", 60}, {"lg", 2}})["t"];
  ASSERT_EQ(suggested.Size(), 4U);

  EXPECT_EQ(Join(bo_, "nobody"), 4);
  // Level 60 is below the 500 that this team asks for.
  EXPECT_EQ(Join(bo_, suggested[1]["id"].Text()), 5);
  EXPECT_EQ(Join(bo_, suggested[2]["id"].Text()), 6);
  // A closed team refuses as a full one does: the game knows no other way of saying that it takes no more.
  EXPECT_EQ(Join(bo_, suggested[3]["id"].Text()), 6);
  EXPECT_EQ(Join(bo_, suggested[0]["id"].Text()), 1);
  // Asked for at level 60 counted from 1, and kept counted from 0, as the level that the game reports later.
  // The latest to arrive is listed last.
  const auto levelOfBo = [&] {
    return service_.Post(bo_, "/Team/GetCurrentTeamMembers")["m"].Items().back()["l"].Or(-1);
  };
  EXPECT_EQ(levelOfBo(), 59);
  EXPECT_EQ(Status(bo_, "/TeamMember/SetLevel", {{"l", 59}}), 1);
  EXPECT_EQ(levelOfBo(), 59);
  // Now that bo_ has a team, his own answers 3 and another answers 2. It is 2 and not 5 for the
  // expert team, so membership is checked before the level.
  EXPECT_EQ(Join(bo_, team_), 3);
  EXPECT_EQ(Join(bo_, suggested[1]["id"].Text()), 2);
  EXPECT_EQ(service_.CreateTeam(bo_, "Another"), "");
}

TEST_F(ServerTeams, OnlyTheOwnerEditsAndOnlyToValidValues) {
  // A refusal is 2 with a bit for its reason: 128 without a team, and 256 below for a member who
  // is not the owner.
  EXPECT_EQ(Status(bo_, "/Team/SetTeamName", {{"n", "Mine"}}), 2 | 128);
  Join(bo_, team_);
  // Taken after bo_ has joined, so the comparison below covers the refused edits alone.
  const Json before = Info();

  EXPECT_EQ(Status(bo_, "/Team/SetTeamName", {{"n", "Mine"}}), 2 | 256);
  EXPECT_EQ(Status(ada_, "/Team/SetTeamName", {{"n", "No"}}), 2 | 16);
  EXPECT_EQ(Status(ada_, "/Team/SetTeamDescription", {{"d", std::string(51, 'x')}}), 2 | 64);
  EXPECT_EQ(Status(ada_, "/Team/SetTeamMinLevelToJoin", {{"mlj", -1}}), 2 | 1024);
  EXPECT_EQ(Status(ada_, "/Team/SetTeamVisibility", {{"v", 3}}), 2 | 2048);
  EXPECT_EQ(Info(), before);

  EXPECT_EQ(Status(ada_, "/Team/SetTeamLogo", {{"l", "owl"}}), 1);
  EXPECT_EQ(Info()["l"].Text(), "owl");
}

TEST_F(ServerTeams, TheLeadIsHandedOnAndTheLastToLeaveEndsTheTeam) {
  const auto cy = service_.LogIn("cy");
  Join(bo_, team_);
  Join(cy, team_);

  EXPECT_EQ(Status(bo_, "/TeamMember/RemoveTeamMember", {{"uid", cy.Id}}), 5);
  // The owner may leave while others remain: bo_, who joined before cy, takes over. Removing ada_
  // afterwards answers 3, as she is no longer a member.
  EXPECT_EQ(Status(ada_, "/TeamMember/QuitCurrentTeam"), 2);
  EXPECT_EQ(Info()["oid"].Text(), bo_.Id);
  EXPECT_EQ(Status(bo_, "/TeamMember/RemoveTeamMember", {{"uid", ada_.Id}}), 3);
  EXPECT_EQ(Status(bo_, "/TeamMember/RemoveTeamMember", {{"uid", cy.Id}}), 1);
  EXPECT_EQ(service_.Post(cy, "/Team/GetCurrentTeamInfo").Dump(), R"({"ti":{}})");
  EXPECT_EQ(Status(bo_, "/TeamMember/QuitCurrentTeam"), 4);
  EXPECT_EQ(Info().Dump(), "{}");
}

TEST_F(ServerTeams, SearchIgnoresCaseAndKnowsNoWildcards) {
  const auto found = [&](const char* text) {
    return service_.Post(bo_, "/Team/SearchTeamsByName", {{"n", text}})["t"].Size();
  };
  // The capital É has to match too, which folding ASCII letters alone would miss. The two searches
  // below are taken as plain text.
  EXPECT_EQ(found("étoi"), 1U);
  EXPECT_EQ(found("%"), 0U);
  EXPECT_EQ(found("' OR 1=1 --"), 0U);
}

TEST_F(ServerTeams, ARequestThatFailsHalfwayLeavesNothingBehind) {
  EXPECT_EQ(
      service_
          .Send(bo_, "/Team/CreateTeam", R"({"n":"Owls","d":"","l":"","ec":"","lg":2,"v":1,"mlj":0})")["s"]
          .Or(0),
      6);
  // The refusal alone would not show whether a team had been stored before the failure; the search
  // does.
  EXPECT_EQ(service_.Post(bo_, "/Team/SearchTeamsByName", {{"n", "Owls"}})["t"].Size(), 0U);
}

}  // namespace
}  // namespace lorvane::server
