// Two players on two games, with data folders of their own, who share a server that runs as a program apart.
// Their games take turns: each quits before the other plays.

#include <fstream>

#include "hud/wallet/currencies_current_value_controller.h"
#include "screens/tournament/state/leaderboard_controller.h"
#include "support/scenarios/board.h"
#include "support/scenarios/scenario_test.h"
#include "support/server/server_process.h"

namespace lorvane {
namespace {

using namespace testing;
using contracts::CurrencyType;
using contracts::LeaderboardState;

constexpr int Season = 7;
constexpr std::chrono::hours PeriodLength{10};
constexpr int StartingCoins = 200;

// On a Friday, when the game holds a tournament; the server's clock is set to the same moment.
DateTime Opening() { return {2026, 3, 6, 10, 0, 0}; }
// Ten hours on, when the period has ended and its results are ready.
DateTime Closing() { return Opening() + PeriodLength + 5min; }

class SharedServerScenario : public ScenarioTest {
 protected:
  SharedServerScenario() {
    Options.Now = Opening();
    const Json period = Json::Object{{"id", 1}, {"start", -60}, {"end", PeriodLength / 1s}, {"reward", 1}};
    const Json season = Json::Object{{"id", Season},
                                     {"type", "individual"},
                                     {"start", -3600},
                                     {"end", 30 * 86400},
                                     {"periods", Json::Array{period}}};
    std::ofstream(Folder.Path() / "seed.json") << Json(Json::Object{{"seasons", Json::Array{season}}}).Dump();
    StartServer(Opening(), {"--seed", (Folder.Path() / "seed.json").string()});
  }

  // The game ends while its server still runs.
  void TearDown() override { CloseGame(); }

  void StartServer(DateTime now, std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.end(), {"--now", now.ToString()});
    server_.emplace(Folder.Path() / "shared.db", arguments);
    Options.Launch.Backend = server_->Url();
  }

  enum Player { Ada, Bruno };

  // Quits the game that runs, and launches the player's own, as it was left, at its own time.
  void PlayAs(Player player) {
    SwitchToDevice(player);
    Options.Launch.Backend = server_->Url();
  }

  // Each in the folder of its own, on the shared server, as `--backend URL` does.
  void PreparePlayer(const std::string& id) {
    PrepareProfile(99, [&](data::UserData& profile) {
      profile.SetUserId(id);
      profile.SetAccountBalance(StartingCoins);
      profile.SetLastSeenLeaderboardEvent("tournament-2026-W10");
      profile.SetTournamentTutorialViewed(false);
    });
  }
  screens::LeaderBoardController& Tournament() { return Get<screens::LeaderBoardController>(); }
  int Coins() { return Get<hud::CurrenciesCurrentValueController>().Balance(CurrencyType::Coins); }
  void WaitForState(LeaderboardState state) {
    WaitFor("the tournament's state", [&] { return Tournament().CurrentInfo().State == state; });
  }

  void Enter(std::string_view control, std::string_view text) {
    Tap(control);
    Game().Type(text);
    Game().Enter();
    Wait(0.3s);
  }
  bool ShowsRow(std::string_view name) {
    return Game().WaitUntil([&] { return !RowOf(name).empty(); }, 3s);
  }

  void OpenTeams() {
    StartAtHome();
    Tap("team/button");
    WaitForView(ViewEntityId::Team);
    Wait(0.3s);
  }

  // Diamonds from the board's cells, which the game sends as a score.
  void Score(int diamonds) {
    WaitForState(LeaderboardState::NotInGroup);
    CollectDiamonds(*this, diamonds);
    WaitForState(LeaderboardState::InGroup);
  }
  // The first visit of the ranking asks for a name.
  void VisitTheRankingAs(std::string_view name) {
    Tap("cup_button");
    WaitForPopup("LeaderboardHelp");
    Tap("ok");
    WaitForPopup("LeaderboardPseudoChangeWithAvatars");
    Game().Type(name);
    Game().Enter();
    Wait(0.5s);
    Tap("card/close");
    WaitForView(ViewEntityId::Leaderboard);
  }

  // Opens the result and takes its coins. Answers what it paid.
  int CollectTheResult(std::string_view place) {
    StartAtHome();
    const int before = Coins();
    WaitForState(LeaderboardState::HasResult);
    EXPECT_EQ(TextOf("cup_button/position/value"), place);
    Tap("cup_button");
    WaitForPopup("LeaderboardEndTournament");
    Inspect("shared-result-" + std::string(place));
    Tap("continue");
    // The cups open chests on the way, and then the game points to the avatars.
    WaitFor("the end of the result", [&] {
      for (const char* next : {"collect", "own_row"}) {
        if (const auto control = Game().Find(next); control && control->Tappable) Game().Tap(next);
      }
      Wait(0.1s);
      return Tournament().CurrentInfo().State == LeaderboardState::ResultDisplayed && Game().Popups().empty();
    });
    return Coins() - before;
  }

  std::optional<server::ServerProcess> server_;
};

TEST_F(SharedServerScenario, TwoPlayersTeamUpCompeteSeeEachOtherAndArePaidOnce) {
  // Ada founds a team and scores first.
  PreparePlayer("ada");
  OpenTeams();
  Tap("tabs/create");
  Enter("name/line/input", "Dragons");
  Tap("create/emblem");
  Tap("emblems/dragon");
  Tap("ok");
  WaitForView(ViewEntityId::Team);
  Tap("found");
  Tap("info");
  WaitForPopup("TeamLeaderInfo");
  Back();
  WaitForView(ViewEntityId::Team);
  Back();
  StartAtHome();
  Score(30);
  VisitTheRankingAs("Ada");
  EXPECT_TRUE(ShowsRow("Ada"));

  // Bruno, on his own game, finds her team, joins it and sees her in it and in his group.
  PlayAs(Bruno);
  PreparePlayer("bruno");
  OpenTeams();
  Tap("search");
  Game().Type("Dragons");
  Game().Enter();
  ASSERT_TRUE(ShowsRow("Dragons"));
  Tap(RowOf("Dragons"));
  Tap("card/join");
  WaitFor("the members", [&] { return Shows("info") && Game().Popups().empty(); });
  EXPECT_TRUE(ShowsRow("Ada"));
  Back();
  StartAtHome();
  Score(12);
  VisitTheRankingAs("Bruno");
  EXPECT_TRUE(ShowsRow("Ada"));
  EXPECT_TRUE(ShowsRow("Bruno"));

  // Ada sees him beside her in the team and below her in the group.
  PlayAs(Ada);
  OpenTeams();
  EXPECT_TRUE(ShowsRow("Bruno"));
  Back();
  StartAtHome();
  EXPECT_EQ(TextOf("cup_button/position/value"), "1");
  Tap("cup_button");
  WaitForView(ViewEntityId::Leaderboard);
  EXPECT_TRUE(ShowsRow("Bruno"));
  Inspect("shared-ranking");
  Quit();

  // The server dies with no warning, and comes back after the period has ended: what it acknowledged is kept.
  server_->Kill();
  StartServer(Closing());
  Options.Now = Closing();
  EXPECT_EQ(CollectTheResult("1"), 400);
  const int adaCoins = Coins();
  for (const char* achievement : {"first_tournament", "podium"}) {
    EXPECT_THAT(Journal(fmt::format("\"unlock\",\"id\":\"lorvane.{}\"", achievement)), Not(IsEmpty()));
  }

  PlayAs(Bruno);
  Options.Now = Closing();
  EXPECT_EQ(CollectTheResult("2"), 300);
  const int brunoCoins = Coins();

  // Neither is paid again.
  Quit(1min);
  StartAtHome();
  WaitForState(LeaderboardState::None);
  EXPECT_EQ(Coins(), brunoCoins);
  PlayAs(Ada);
  StartAtHome();
  WaitForState(LeaderboardState::None);
  EXPECT_EQ(Coins(), adaCoins);
}

}  // namespace
}  // namespace lorvane
