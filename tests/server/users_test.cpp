/*
 * Covers logins, profiles, access to the paths, messages and seeding, with a new service in each
 * test. A login yields an id and a token, which later requests carry; an empty player stands for a
 * caller who has not logged in. Results are read from the JSON replies, mostly from the status in
 * "s".
 */
#include <gtest/gtest.h>

#include "support/server/test_service.h"

namespace lorvane::server {
namespace {

TEST(ServerUsers, ACredentialAlwaysLeadsToTheSameUserWithANewToken) {
  TestService service;
  const auto first = service.LogIn("ada");
  const auto again = service.LogIn("ada");

  EXPECT_EQ(first.Id, again.Id);
  EXPECT_NE(first.Token, again.Token);
  EXPECT_NE(first.Id, service.LogIn("bo").Id);
  // The same text given to another kind of login is another credential, and so another user.
  EXPECT_NE(first.Id, service.Post({}, "/Login/GoogleLogin", {{"gt", "ada"}})["uid"].Text());
  // The token from the first login still works after the second has issued a new one.
  EXPECT_EQ(service.Post({}, "/Login/QuickLogin", {{"ut", first.Token}})["uid"].Text(), first.Id);
  EXPECT_EQ(service.Post({}, "/Login/QuickLogin", {{"ut", "forged"}})["s"].Or(0), 2);
}

TEST(ServerUsers, OnlyAcceptableNamesAreStored) {
  TestService service;
  const auto ada = service.LogIn("ada");
  // The first login made a profile, with neither name nor picture yet.
  const Json profile = service.Post({}, "/UserProfile/GetUserInfo", {{"uid", ada.Id}})["u"];
  EXPECT_EQ(profile["uid"].Text(), ada.Id);
  EXPECT_TRUE(profile.Contains("n") && profile["n"].Text().empty()) << profile.Dump();
  EXPECT_TRUE(profile.Contains("p") && profile["p"].Text().empty()) << profile.Dump();

  // Length is not counted in visible characters: two foxes pass where "Al" is too short, and eight
  // fail as sixteen letters do. This fits a count of UTF-16 units, where a fox takes two: 4 and
  // 16.
  const std::pair<const char*, int> cases[] = {
      {"Robert'); --", 1},
      {"Computadora", 1},
      {"🦊🦊", 1},
      {"Al", 2 | 32},
      {"big IDIOT", 2 | 4},
      {"0123456789abcdef", 2 | 8},
      {"🦊🦊🦊🦊🦊🦊🦊🦊", 2 | 8},
  };
  // The last name accepted. It stays "🦊🦊" through the four refusals, which must leave the stored
  // name alone.
  std::string expected;
  for (const auto& [name, status] : cases) {
    EXPECT_EQ(service.Post(ada, "/UserProfile/SetUserName", {{"n", name}})["s"].Or(0), status) << name;
    if (status == 1) expected = name;
    EXPECT_EQ(service.Post({}, "/UserProfile/GetUserInfo", {{"uid", ada.Id}})["u"]["n"].Text(), expected);
  }
}

TEST(ServerUsers, EveryPathRefusesAForgedTokenOrAMalformedBody) {
  TestService service;
  const auto ada = service.LogIn("ada");
  // A path added or taken away stops the test here, so that the rule for open paths below is
  // looked at again.
  ASSERT_EQ(Service::PostPaths().size(), 44U);
  for (const std::string& path : Service::PostPaths()) {
    // The token is valid here, so 6 is about the body: empty, JSON but not an object, or cut
    // short.
    for (const char* body : {"", "[1]", "{\"gid\":"})
      EXPECT_EQ(service.Send(ada, path, body)["s"].Or(0), 6) << path;

    // Paths that work without a login. The comparison below goes both ways: a closed path must
    // answer 3 to a forged token, and an open one may answer anything else.
    const bool open = path.find("Login") != std::string::npos || path.starts_with("/Config") ||
                      path.starts_with("/UserProfile/Get") || path.starts_with("/CrossPromo");
    EXPECT_EQ(service.Send({ada.Id, "forged"}, path, "{}")["s"].Or(0) == 3, !open) << path;
  }
}

TEST(ServerMessages, WaitUntilEachRecipientMarksThem) {
  TestService service;
  const auto ada = service.LogIn("ada");
  const auto bo = service.LogIn("bo");
  // The first message names no recipient and so reaches both players; the second is for bo alone.
  // They get the ids 1 and 2.
  service.Seed(
      {Json::Object{{"messages", Json::Array{Json::Object{{"type", "Text"}, {"text", "Hello"}},
                                             Json::Object{{"type", "Coins"}, {"data", "5"}, {"to", bo.Id}}}}},
       "seed"});

  EXPECT_EQ(service.Post(ada, "/AdminMessage/GetMessages")["m"].Dump(),
            R"([{"id":1,"t":"Text","d":"","dt":"Hello"}])");
  EXPECT_EQ(service.Post(ada, "/AdminMessage/MarkAsReceived", {{"ids", Json::Array{2}}})["s"].Or(0), 2);
  EXPECT_EQ(service.Post(ada, "/AdminMessage/MarkAsReceived", {{"ids", Json::Array{1}}})["s"].Or(0), 1);
  // The fallbacks here are the opposite of what is expected, so a missing "ham" fails.
  EXPECT_FALSE(service.Post(ada, "/User/InitSession")["ham"].Or(true));
  EXPECT_TRUE(service.Post(bo, "/User/InitSession")["ham"].Or(false));
  EXPECT_EQ(service.Post(bo, "/AdminMessage/GetMessages")["m"].Size(), 2U);
}

TEST(ServerSeed, AMistakeNamesItsFieldAndChangesNothing) {
  TestService service;
  try {
    service.Seed(JsonReader::Parse(R"({"players": [{"id": "a"}, {"id": "b", "score": "ten"}]})", "seed"));
    FAIL();
  } catch (const JsonError& error) {
    EXPECT_NE(std::string(error.what()).find("players[1].score"), std::string::npos);
  }
  // Not even the first player is kept, though nothing is wrong with that entry.
  EXPECT_FALSE(service.HasPlayers());
}

}  // namespace
}  // namespace lorvane::server
