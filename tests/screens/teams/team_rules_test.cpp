/*
 * Checks the team rules that need no running game: the limits of the team form, the obstacles to
 * joining, the message behind each kind of service failure, and the filtering of the top teams.
 * They are plain functions from input to answer, so most tests are tables whose rows sit on both
 * sides of a limit. The codes and exceptions are built by hand in place of a server's answers.
 */
#include <gmock/gmock.h>

#include "backend/http/http_errors.h"
#include "backend/lists/rows.h"
#include "backend/wire/service_client.h"
#include "platform/http.h"
#include "screens/teams/form/team_form.h"
#include "screens/teams/form/team_management_helper.h"
#include "screens/teams/team_failures.h"
#include "screens/teams/view/top_teams.h"

namespace lorvane::screens {
namespace {

using namespace testing;
using Rules = TeamManagementHelper;
using Generic = ServiceFailure::Generic;
using contracts::ServiceUpdateReason;

TEST(TeamRules, TheMinimumLevelMovesByTheStepOfItsRange) {
  using Steps = std::vector<std::pair<int, int>>;
  // Going up, the step is 100 below 500, 500 below 3000 and 1000 from there, with a ceiling of
  // 8000: 499 becomes 599, not 500, and 7500 stops at 8000.
  for (const auto& [from, to] :
       Steps{{0, 100}, {499, 599}, {500, 1000}, {2999, 3499}, {3000, 4000}, {7500, 8000}, {8000, 8000}}) {
    EXPECT_EQ(Rules::AddMinLevel(from), to) << from;
  }
  // Going down, a value on a boundary takes the smaller step: 3000 loses 500 but 3001 loses 1000.
  // Below zero it stops at 0.
  for (const auto& [from, to] : Steps{{3001, 2001}, {3000, 2500}, {501, 1}, {500, 400}, {50, 0}, {0, 0}}) {
    EXPECT_EQ(Rules::RemoveMinLevel(from), to) << from;
  }
  // The ceiling has to be applied without first adding a step, which would overflow here.
  EXPECT_EQ(Rules::AddMinLevel(INT64_MAX), 8000);
}

TEST(TeamRules, LengthsAreCountedAsTheServiceCountsThem) {
  // Lengths are counted in UTF-16 units, not bytes: "é" is one and the fox is two, so "a🦊" just
  // reaches the minimum of 3. Blanks are not trimmed.
  for (const char* name : {"abc", "123456789012345", "ééééééééééééééé", "a🦊", "   "}) {
    EXPECT_TRUE(Rules::IsNameValid(name)) << name;
  }
  // Fourteen digits and a fox make 16 units, one too many, although they are only 15 characters.
  for (const char* name : {"", "éé", "1234567890123456", "12345678901234🦊"}) {
    EXPECT_FALSE(Rules::IsNameValid(name)) << name;
  }
  EXPECT_TRUE(Rules::IsDescriptionValid(std::string(50, 'x')));
  EXPECT_FALSE(Rules::IsDescriptionValid(std::string(51, 'x')));
}

TEST(TeamRules, OnlyAnExactLanguageCodeIsRecognised) {
  EXPECT_EQ(Rules::GetLanguageFromLanguageCode("pt"), backend::TeamLanguage::Portuguese);
  // A region suffix, capitals or a language that is not offered fall back to English.
  for (const char* code : {"pt-BR", "FR", "pl", ""}) {
    EXPECT_EQ(Rules::GetLanguageFromLanguageCode(code), backend::TeamLanguage::English) << code;
  }
}

TEST(TeamRules, TheLevelIsTheFirstObstacleAndAFullTeamTheLast) {
  backend::TeamBasicInfo team{.MinLevelToJoin = 100,
                              .MaxMemberCount = 30,
                              .MemberCount = 30,
                              .Visibility = backend::TeamVisibility::VisibleButPrivate};
  EXPECT_EQ(FindJoinObstacle(team, 98), JoinObstacle::LevelTooLow);
  // Level 99 meets a minimum of 100, so the value passed in is one below the level that the team
  // asks for. Each following step removes one obstacle and uncovers the next.
  EXPECT_EQ(FindJoinObstacle(team, 99), JoinObstacle::EnrollmentClosed);
  team.Visibility = backend::TeamVisibility::VisibleToEveryone;
  EXPECT_EQ(FindJoinObstacle(team, 99), JoinObstacle::TeamFull);
  team.MemberCount = 29;
  EXPECT_EQ(FindJoinObstacle(team, 99), JoinObstacle::None);
}

TEST(TeamFailures, TheSharedCodesAreNotReadAsFlags) {
  const ServiceFailure maintenance{Generic::Maintenance, ServiceUpdateReason::ServerMaintenance};
  const ServiceFailure outage{Generic::Error, ServiceUpdateReason::ServiceError};
  // As numbers, 998 and 999 have several bits set and would match error flags, so the shared codes
  // must be recognised before any flag is tested.
  for (const auto& [code, expected] : {std::pair{997, ServiceFailure{}}, {998, maintenance}, {999, outage}}) {
    EXPECT_EQ(FailureOf(backend::UpdateTeamError{code}), expected) << code;
    EXPECT_EQ(FailureOf(backend::CreateTeamError{code}), expected) << code;
  }
}

TEST(TeamFailures, NoRefusalPassesInSilence) {
  using enum backend::UpdateTeamError;
  EXPECT_EQ(FailureOf(Error | NameIsTooShort), ServiceFailure{Text("Team/NameLengthError", 3, 15)});
  EXPECT_EQ(FailureOf(Error | DescriptionIsTooLong),
            ServiceFailure{Text("Team/DescriptionLengthError", 0, 50)});
  // This refusal has no message of its own, so it must fall back to the general error.
  EXPECT_EQ(FailureOf(Error | MinLevelToJoinIsTooLow), ServiceFailure{Generic::Error});
  // A creation refused without a reason is only logged.
  EXPECT_EQ(FailureOf(backend::CreateTeamError::Error), ServiceFailure{Generic::Silence});
  EXPECT_THAT(FailureOf(backend::JoinTeamError{42}).Message, VariantWith<Generic>(Generic::Error));
  EXPECT_THAT(FailureOf(backend::QuitTeamError{42}).Message, VariantWith<Generic>(Generic::Error));
}

TEST(TeamFailures, AGeneralErrorSaysWhetherTheServerWasReached) {
  using enum backend::JoinTeamError;
  // The exception is taken by its own type, because make_exception_ptr copies the static type and
  // a base class parameter would lose it.
  const auto messageOf = [](backend::JoinTeamError code, auto inner) {
    return FailureOf(backend::Failure(code, std::make_exception_ptr(inner))).Message;
  };
  // A refused connection or a timeout means that no answer came. An HTTP status or an error status
  // in the body proves that the server was reached, so those count as refusals.
  EXPECT_THAT(messageOf(InnerException, platform::HttpError("Connection refused")),
              VariantWith<Generic>(Generic::Error));
  EXPECT_THAT(messageOf(InnerException, backend::TimeoutException()), VariantWith<Generic>(Generic::Error));
  EXPECT_THAT(messageOf(InnerException, platform::HttpError("HTTP 500", 500)),
              VariantWith<Generic>(Generic::Refused));
  EXPECT_THAT(messageOf(InnerException, backend::ResponseErrorException(backend::ResponseBaseStatus::Error)),
              VariantWith<Generic>(Generic::Refused));
  EXPECT_THAT(FailureOf(backend::Failure(Error)).Message, VariantWith<Generic>(Generic::Refused));
  EXPECT_THAT(FailureOf(backend::Failure(ServiceUnavailable)).Message,
              VariantWith<Generic>(Generic::Maintenance));
}

TEST(TopTeams, AFilterKeepsTheRanksAndFollowsThePlayersTeam) {
  const TopTeams all{.Rows = {{.Rank = 1, .DisplayName = "Foxes"},
                              {.Rank = 2, .DisplayName = "Équipe A"},
                              {.Rank = 3, .DisplayName = "Notre équipe"}},
                     .OwnTeamIndex = 2};
  // Matches on the rank alone, which shows that filtered rows keep their place in the full list.
  const auto rank = [](int value) { return Field(&RankedItemModel::Rank, value); };
  // Case is ignored for accented letters too, so "éQu" finds both "Équipe" and "équipe".
  EXPECT_THAT(all.Filter("éQu").Rows, ElementsAre(rank(2), rank(3)));
  // The index points into the filtered rows: the player's team moves from 2 to 1, and has no index
  // once it is filtered out.
  EXPECT_EQ(all.Filter("éQu").OwnTeamIndex, 1);
  EXPECT_EQ(all.Filter("fox").OwnTeamIndex, std::nullopt);
  // Two letters are too few to filter, so even "Foxes" stays. The length is counted in characters,
  // as "éq" is already three bytes.
  EXPECT_THAT(all.Filter("éq").Rows, SizeIs(3));
}

TEST(TopTeams, AScoreIsCutAndNeverOverflows) {
  EXPECT_EQ(TopTeams::ModelOf({.Score = 12345.9}).Score, 12345);
  // A score beyond the range stops at the largest 32-bit value.
  EXPECT_EQ(TopTeams::ModelOf({.Score = 1e30}).Score, INT32_MAX);
}

}  // namespace
}  // namespace lorvane::screens
