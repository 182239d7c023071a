// The player's account on the game's server, and the names of others, as the game keeps them.

#include "backend/user/user_service.h"

#include <fstream>
#include <iterator>

#include "platform/faults.h"
#include "screens/tournament/state/leaderboard_controller.h"
#include "support/scenarios/board.h"
#include "support/scenarios/scenario_test.h"

namespace lorvane {
namespace {

using namespace testing;
using contracts::LeaderboardState;

// Neither member is the player, so showing Marta and Jonas needs a lookup of other players' names.
// The list of seasons is empty because these tests only visit the team screen.
constexpr std::string_view World = R"({
  "seasons": [],
  "teams": [{"name": "Night Owls", "logo": "owl", "points": 900,
             "members": [{"id": "p1", "name": "Marta", "level": 1233}, {"id": "p2", "name": "Jonas", "level": 120}]}]})";

class UserServiceScenario : public ScenarioTest {
 protected:
  void Prepare() {
    PrepareProfile(99);
    WriteFile("seed.json", *Json::TryParse(World));
    SetSettings({{"server_seed", "seed.json"}});
  }

  // Result() is read only after WaitFor has seen the task done, and Value() expects that the
  // lookup succeeded.
  std::string UserId() {
    auto id = Get<backend::IUserService>().GetUserIdAsync({});
    WaitFor("the player's id", [&] { return id.IsDone(); });
    return id.Result().Value();
  }
  // The journal goes on counting across a restart: one login before Quit and one after it give 2.
  // Tests therefore compare totals.
  std::size_t Requests(std::string_view path) { return Journal(path).size(); }

  // The members of the team, whose names come from the server or from the cache.
  void LookAtTheTeam() {
    StartAtHome();
    Tap("team/button");
    WaitForView(ViewEntityId::Team);
    Wait(0.3s);
    // The first visit finds no "info", so it joins Night Owls through its card. Later visits skip
    // this, which lets a test call the helper again and again, also after a restart.
    if (!Shows("info")) {
      WaitFor("the team", [&] { return !TappablePathOf("Night Owls").empty(); }, 3s);
      Tap(TappablePathOf("Night Owls"));
      Tap("card/join");
    }
    // Waiting for both names makes sure that any request for them has been made before a test
    // counts requests.
    WaitFor("the names", [&] {
      Wait(0.1s);
      return !TappablePathOf("Marta").empty() && !TappablePathOf("Jonas").empty();
    });
    Back();
    StartAtHome();
  }

  // Takes the first tappable element whose text matches exactly. An empty path means that there is
  // none yet, which the waits above use as their condition.
  std::string TappablePathOf(std::string_view text) {
    for (const driver::UiElement& element : Game().Ui()) {
      if (element.Tappable && element.Text == text) return element.Path;
    }
    return {};
  }

  // A file that cannot be opened gives an empty string, not an error, so a caller has to tell a
  // missing file apart itself.
  std::string RawFile(const std::filesystem::path& relativePath) {
    std::ifstream file(Options.Launch.DataFolder / relativePath, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
};

TEST_F(UserServiceScenario, OneGuestLoginAndOneSessionAndTheSameIdAfterARestart) {
  Prepare();
  StartAtHome();
  Wait(2s);
  EXPECT_EQ(Requests("/User/Login"), 1U);
  EXPECT_EQ(Requests("/User/InitSession"), 1U);
  const std::string id = UserId();
  const std::string token = RawFile("vantor-cache/prod/user-token-info.json");
  // Emptiness is ruled out first, since a missing file would not parse as JSON either and would
  // pass the next check.
  EXPECT_FALSE(token.empty());
  EXPECT_FALSE(Json::TryParse(token)) << "the token is kept in the clear";

  Quit();
  StartAtHome();
  Wait(2s);
  EXPECT_EQ(Requests("/User/Login"), 2U);
  EXPECT_EQ(UserId(), id);
}

TEST_F(UserServiceScenario, ADownServerNeverHoldsPlayUpAndEachFailureSaysSoOnce) {
  // No server at all: the game gets home all the same.
  Options.Launch.Backend = "http://127.0.0.1:1";
  Prepare();
  StartAtHome();
  EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("[COMMON_NET_HTTP] ")));
  Quit();

  Options.Launch.Backend = "";
  StartAtHome();
  Seconds waited{};
  // Gives 0 for success and the service's error code otherwise, so one table covers both. The time
  // taken comes out through waited, measured on the game's clock.
  const auto rename = [&](const std::string& name) {
    const DateTime asked = Get<IClock>().Now();
    auto renamed = Get<backend::IUserService>().SetUserNameAsync(name, {});
    // The limit has to exceed the 30 seconds that a silent server takes to become an error.
    WaitFor("the answer", [&] { return renamed.IsDone(); }, 40s);
    waited = Get<IClock>().Now() - asked;
    EXPECT_FALSE(Game().IsBlocked());
    return renamed.Result().IsOk() ? 0 : static_cast<int>(renamed.Result().Error().Error);
  };
  // A 503 becomes 998 in under 30 seconds, while silence becomes 999 only after at least 30. The
  // last row lifts the fault and shows that the same call works again.
  for (const auto& [fault, code] : {std::pair{"503", 998}, {"silent", 999}, {"off", 0}}) {
    SCOPED_TRACE(fault);
    Get<platform::Faults>().Set("/UserProfile/SetUserName", fault);
    EXPECT_EQ(rename("Ada"), code);
    EXPECT_EQ(waited >= 30s, std::string_view(fault) == "silent");
    // Taking the errors empties the list, so each round counts only those of its own rename.
    const auto errors = Game().TakeErrors();
    EXPECT_EQ(errors.size(), code == 0 ? 0U : 1U) << PrintToString(errors);
    EXPECT_THAT(errors, Each(StartsWith("[COMMON_NET_HTTP] ")));
  }
}

TEST_F(UserServiceScenario, AnEmptyOrFlaggedNameOfAnotherPlayerShowsAsTheDefaultOne) {
  // This day lies in ISO week 10 of 2026, the week of the event that the profile has already seen.
  Options.Now = {2026, 3, 6, 10, 0, 0};
  PrepareProfile(60, [](data::UserData& profile) {
    profile.SetLastSeenLeaderboardEvent("tournament-2026-W10");
    profile.SetPlayerName("Ada");
  });
  WriteFile("seed.json", *Json::TryParse(R"({
    "players": [{"id": "p1", "name": "", "score": 30}, {"id": "p2", "name": "Rude", "flagged": true, "score": 20},
                {"id": "p3", "name": "Marta", "score": 10}],
    "seasons": [{"id": 7, "type": "individual", "start": -3600, "end": 86400,
                 "periods": [{"id": 1, "start": -60, "end": 36000, "reward": 1}]}]})"));
  SetSettings({{"server_seed", "seed.json"}});
  StartAtHome();
  auto& tournament = Get<screens::LeaderBoardController>();
  WaitFor("the tournament", [&] { return tournament.CurrentInfo().State == LeaderboardState::NotInGroup; });
  // The player enters a group only after collecting something, and before that there are no rivals
  // to list.
  CollectDiamonds(*this, 5);
  WaitFor("the group", [&] { return tournament.CurrentInfo().State == LeaderboardState::InGroup; });
  Tap("cup_button");
  WaitForView(ViewEntityId::Leaderboard);
  Wait(0.5s);

  std::vector<std::string> names;
  for (const driver::UiElement& element : Game().Ui()) {
    if (element.Matches("heading/name")) names.push_back(element.Text);
  }
  // Three seeded players and the player make four rows, ordered by score: the empty name has 30,
  // the flagged one 20 and Marta 10.
  ASSERT_THAT(names, SizeIs(4));
  EXPECT_THAT(names[0], StartsWith("Player "));
  EXPECT_THAT(names[1], StartsWith("Player "));
  EXPECT_EQ(names[2], "Marta");
  Inspect("tournament-default-names");
}

TEST_F(UserServiceScenario, NamesAreAskedForOnceInThreeHoursAndABrokenCacheIsForgotten) {
  Prepare();
  LookAtTheTeam();
  const std::size_t asked = Requests("/UserProfile/GetUsersInfo");
  EXPECT_GT(asked, 0U);
  LookAtTheTeam();
  // The names are two hours old after this restart, so they still come from the cache on disk.
  Quit(2h);
  LookAtTheTeam();
  EXPECT_EQ(Requests("/UserProfile/GetUsersInfo"), asked);

  // Together with the two hours before, the names are now at least 3 hours and 1 minute old.
  Quit(1h + 1min);
  LookAtTheTeam();
  EXPECT_GT(Requests("/UserProfile/GetUsersInfo"), asked);

  Quit();
  // Written while the game is down, so the next start has to read it. The names must still appear,
  // and the file must be replaced.
  std::ofstream(Options.Launch.DataFolder / "vantor-cache/prod/user-info.json") << "{\"broken";
  LookAtTheTeam();
  EXPECT_NE(RawFile("vantor-cache/prod/user-info.json"), "{\"broken");
}

}  // namespace
}  // namespace lorvane
