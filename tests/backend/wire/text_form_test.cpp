/*
 * Pins the text that backend records give for themselves, so that a changed property name, order
 * or separator fails a comparison. The first test takes the small pieces, lists and a duration, on
 * their own. The second builds records by hand, puts their text beside the expected one in a table
 * and runs one loop over it. The loop also looks for the word secret, which the login and token
 * records carry as token values.
 */
#include "backend/wire/text_form.h"

#include <gmock/gmock.h>

#include "backend/cache/cache_storage.h"
#include "backend/leaderboard/add_score_info.h"
#include "backend/leaderboard/leaderboard_services.h"
#include "backend/user/login_service.h"
#include "backend/wire/service_client.h"

namespace lorvane::backend {
namespace {

using namespace std::chrono;

const sys_seconds Start = sys_days(March / 5 / 2026) + 12h;

TEST(TextForm, ListsAreBracedItems) {
  EXPECT_EQ(ToSmartString(std::vector{3, 7}), "[{3}, {7}]");
  EXPECT_EQ(ToSmartString(std::vector<int>()), "[]");
  // A missing list prints the same as an empty one, whereas a missing single value, such as
  // RewardId below, prints nothing after its colon.
  EXPECT_EQ(ToSmartString(std::optional<std::vector<int>>()), "[]");
  // The sign stands once in front of the whole duration, and 26h is split into one day and 02
  // hours. Whole seconds, as in 00:00:30 below, print no fraction.
  EXPECT_EQ(DurationText(-(26h + 3min + 4.25s)), "-1.02:03:04.250");
}

TEST(TextForm, RecordsNameTheirPropertiesInOrderAndKeepTheirTokensOut) {
  const UserInfo ada{"u1", "Ada", "cat", true};
  ProviderLoginResponse login;
  login.UserId = "u1";
  // Marker for the search in the loop: the expected text lists neither token, and a printed one
  // would also trip that search.
  login.UserToken = "secret";
  login.QuickToken = "secret";
  login.Status = LoginStatus::InvalidToken;
  login.LinkTypes = LinkTypes::Apple;

  const CurrentPeriodInfo period{{5, "weekend", 3}, 90s, Start, Start + 48h};
  const NextPeriodInfo next{{6, "next", std::nullopt}, 1h, 48h};
  // Only the part from CurrentPeriod on is compared, where the missing period prints nothing. If
  // that name were absent, find would give npos and substr would throw.
  const std::string season = GetCurrentSeasonInfoResult{{.Id = 2}, std::nullopt, next}.ToString();
  const GetCurrentTeamGroupResponse group{GetGroupScoreStatus::Ok, {{"t1", 12.5, 9}}, {}};
  const GetTopLeaderboardResponse top{GetTopLeaderboardStatus::Ok, {{"t1", 1, 40, "unused"}}};
  // PersistenceEnabled is not set here, yet the text says True; the config without a file path
  // prints False.
  const CacheConfig queue{.Size = 100,
                          .ItemLifetime = days(3),
                          .PersistentFilePath = "cache/retry.json",
                          .SaveInterval = 30s,
                          .EncryptionEnabled = true};

  // The left side owns its string because ToString results are temporaries, while the views on the
  // right refer to literals that outlive the loop. The two AddScoreInfo cases show that an unset
  // TeamId or UserLevel is left out with its name, unlike an unset RewardId.
  const std::pair<std::string, std::string_view> cases[] = {
      {ada.ToString(), "UserId: u1, Name: Ada, Picture: cat, IsBadBehaviour: True"},
      {login.ToString(), "UserId: u1, Status: InvalidToken, LinkTypes: Apple"},
      {UserTokenInfo{"secret", 7}.ToString(), "ExpirationTimestamp: 7"},
      {GetUsersInfoResponse{{ada, {"u2"}}}.ToString(),
       "Users: [{UserId: u1, Name: Ada, Picture: cat, IsBadBehaviour: True}, "
       "{UserId: u2, Name: , Picture: , IsBadBehaviour: False}]"},
      {StatusResponse<ProfileUpdateStatus>{ProfileUpdateStatus::Success}.ToString(), "Status: Success"},
      {UserAuthenticationStatus{true, "u1", LinkTypes::Google, LoginType::Guest}.ToString(),
       "IsLoggedIn: True, UserId: u1, LinkTypes: Google, LastLoginType: Guest"},
      {ServiceConfig{.EndpointBaseUrl = "https://example.org"}.ToString(),
       "EndpointBaseUrl: https://example.org, ResponseTimeout: 00:00:30"},
      {queue.ToString(),
       "Size: 100, ItemLifetime: 3.00:00:00, PersistentFilePath: cache/retry.json, PersistenceEnabled: True, "
       "SaveInterval: 00:00:30, EncryptionEnabled: True"},
      {CacheConfig{.ItemLifetime = 10min}.ToSingleItemString(),
       "ItemLifetime: 00:10:00, PersistentFilePath: , PersistenceEnabled: False, EncryptionEnabled: False"},
      {CacheItem{.IncrementalUniqueId = 2, .InsertTimestamp = 1'700'000'000'123}.ToString("Score: 3"),
       "IncrementalUniqueId: 2, InsertTimestamp: 1700000000123 (2023-11-14 22:13:20.123), Value: Score: 3"},
      {period.ToString(),
       "Id: 5, LocalizationKey: weekend, RemainingTime: 00:01:30, StartDate: 2026-03-05 12:00:00, "
       "EndDate: 2026-03-07 12:00:00, RewardId: 3"},
      {next.ToString(),
       "Id: 6, LocalizationKey: next, TimeToStart: 01:00:00, Duration: 2.00:00:00, RewardId: "},
      {season.substr(season.find(", CurrentPeriod")),
       ", CurrentPeriod: , NextPeriod: Id: 6, LocalizationKey: next, TimeToStart: 01:00:00, Duration: "
       "2.00:00:00, RewardId: "},
      {group.ToString(),
       "Status: Ok, TeamScores: [{TeamId: t1, Score: 12.5, LastPlayedTimestamp: 9}], MemberScores: []"},
      {top.ToString(), "Status: Ok, TeamScores: [{TeamId: t1, Rank: 1, Score: 40}]"},
      {GetUserStatusResponse{{{4}, 120, {{4, 8, 1, 99}}}, UserStatus::GroupIsComputing}.ToString(),
       "UserStatus: GroupIsComputing, Score: 120, PendingResultSeasonIds: [{4}], "
       "PendingResults: [{SeasonId: 4, PeriodId: 8, LeagueId: 1, GroupId: 99}]"},
      {CurrentGroupUserInfo{3, 1250.5}.ToString(), "Rank: 3, Score: 1250.5"},
      {AddScoreInfo{.Id = "id1", .GameId = "game", .SeasonId = 4, .UserId = "u1", .Score = 12}.ToString(),
       "Id: id1, GameId: game, SeasonId: 4, UserId: u1, Score: 12"},
      {AddScoreInfo{.Id = "id2",
                    .GameId = "game",
                    .TeamId = "t1",
                    .SeasonId = 4,
                    .UserId = "u1",
                    .Score = 12,
                    .UserLevel = 40}
           .ToString(),
       "Id: id2, GameId: game, TeamId: t1, SeasonId: 4, UserId: u1, Score: 12, UserLevel: 40"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(text, expected);
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("secret")));
  }
}

}  // namespace
}  // namespace lorvane::backend
