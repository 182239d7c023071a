/*
 * Takes a player through a team league: joining, winning points, reading the rankings and
 * collecting the result once the period is over. The server is seeded with one season that holds a
 * single period of about an hour, so moving the clock by an hour or two ends it. Prepare, Join and
 * JoinAndScore each build on the one before, and a scenario starts from the stage it needs. Faults
 * put into single server calls then show what a failing or slow answer does to the buttons, the
 * state and the payment.
 */
#include "backend/user/user_service.h"
#include "contracts/level/end_game_steps.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "platform/faults.h"
#include "screens/teams/league/league_view_entity.h"
#include "screens/teams/state/team_controller.h"
#include "server/teams/teams.h"
#include "support/scenarios/ads.h"
#include "support/scenarios/board.h"
#include "support/scenarios/scenario_test.h"

namespace lorvane {
namespace {

using namespace testing;
using screens::TeamLeaderboardState;

// With five places, the winners' 9000 coins and 10 watering cans come to 1800 and 2 each.
constexpr std::string_view World = R"({
  "seasons": [{"id": 7, "type": "team", "start": -60, "end": 864000,
               "periods": [{"id": 1, "start": -60, "end": 3600, "reward": 2}]}],
  "teams": [
    {"name": "Night Owls", "logo": "owl", "maxMembers": 5, "members": [{"id": "p1", "name": "Marta", "leagueScore": 41}]},
    {"name": "Quick Foxes", "logo": "fox", "private": true, "members": [{"id": "p2", "leagueScore": 30}]}]})";

class LeagueScenario : public ScenarioTest {
 protected:
  // Level 61 is past the unlocking of teams at 60. The help is marked as not viewed so that the
  // first visit to the league opens LeagueHelp, which JoinAndScore waits for.
  void Prepare(int level = 61) {
    PrepareProfile(level, [](data::UserData& profile) {
      profile.ADRemovalEnabled.SetValue(true);
      profile.SetAccountBalance(100);
      profile.SetLeagueHelpViewed(false);
    });
    WriteFile("seed.json", *Json::TryParse(World));
    SetSettings({{"server_seed", "seed.json"}});
  }
  // Returned by value, so a wait has to call this again on every pass to see a new state.
  screens::TeamInfo Known() { return Get<screens::TeamController>().Info().Value(); }
  // The path of a tappable member's name, or nothing.
  std::string NamePath(std::string_view name) {
    for (const driver::UiElement& element : Game().Ui()) {
      // The same name may stand elsewhere on the screen, so the path must also lie in the members'
      // list. The removal scenario relies on the empty result to tell that a member is gone.
      if (element.Tappable && element.Text == name && element.Path.find("/members/") != std::string::npos)
        return element.Path;
    }
    return {};
  }
  void WaitForLeague(TeamLeaderboardState state) {
    WaitFor("the league's state", [&] { return Known().LeagueInfo.State == state; });
  }

  // The first team of the suggestions, which plays in the running period.
  void Join() {
    Prepare();
    StartAtHome();
    Tap("team/button");
    Tap("teams/content/row");
    Tap("card/join");
    // Callers quit or move on right after this, so the league has to be known as active before it
    // returns.
    WaitForLeague(TeamLeaderboardState::Active);
  }

  // It ends on the league view.
  void JoinAndScore() {
    Join();
    WaitForView(ViewEntityId::Team);
    Back();
    WaitForPopup("LeagueEvent");
    Inspect("league-event");
    Tap("card/play");
    WaitForView(ViewEntityId::Game);
    SolveLevel(*this);
    WaitFor("the point", [&] { return Shows("league/button") && Game().Element("league/button").Tappable; });
    Wait(1s);
    EXPECT_EQ(TextOf("league/button/tag/value"), "1");
    Inspect("league-point");
    Tap("league/button");
    WaitForPopup("LeagueHelp");
    Inspect("league-help");
    Tap("ok");
    WaitForView(ViewEntityId::League);
    Wait(0.5s);  // for the dim to lift
  }
};

TEST_F(LeagueScenario, TeamsStayHiddenUntilTheirLevel) {
  Prepare(59);
  StartAtHome();
  EXPECT_FALSE(Shows("team/button"));
  // The level is unlocked in the running game, so the button has to appear without a new launch.
  Profile().UnlockMainLevel(60);
  WaitFor("the team button", [&] { return Shows("team/button"); });
}

TEST_F(LeagueScenario, AWonLevelIsRankedAndTheResultIsPaidOnce) {
  JoinAndScore();
  Wait(0.5s);
  EXPECT_EQ(TextOf("teams/list/row/score/value"), "42");
  Inspect("league-teams");
  Tap("teams/list/row");
  WaitForPopup("LeagueTeamInfo");
  Inspect("league-team-card");
  Back();
  WaitForView(ViewEntityId::League);
  Tap("tabs/members");
  EXPECT_EQ(TextOf("members/list/row/score/value"), "1");
  Wait(0.5s);
  Inspect("league-members");
  Back();
  StartAtHome();
  Inspect("league-home");

  // Two hours go past the period's end at 3600 seconds but stay well within the season, which runs
  // to 864000.
  Quit(2h);
  StartAtHome();
  WaitForLeague(TeamLeaderboardState::HasResult);
  const auto balance = [&](contracts::CurrencyType currency) {
    return Get<hud::CurrenciesCurrentValueController>().Balance(currency);
  };
  const int coins = balance(contracts::CurrencyType::Coins);
  const int cans = balance(contracts::CurrencyType::WateringCan);
  Tap("league/button");
  WaitForPopup("LeagueEndTournament");
  Wait(1s);
  Inspect("league-result");
  Tap("double");
  WatchVideo(*this);
  WaitForView(ViewEntityId::League);
  // The video doubles the place's 1800 coins to 3600, while the 2 watering cans are paid as they
  // are.
  EXPECT_EQ(balance(contracts::CurrencyType::Coins), coins + 3600);
  EXPECT_EQ(balance(contracts::CurrencyType::WateringCan), cans + 2);
  Back();
  StartAtHome();
  Wait(1s);
  EXPECT_FALSE(Shows("league/button"));
}

// Our server counts every member's points, so the service's word that the player's did not is put in here.
TEST_F(LeagueScenario, AMemberWhosePointsDidNotCountSeesNoResultAndIsPaidNothing) {
  Join();
  Quit(2h);

  StartAtHome();
  WaitForLeague(TeamLeaderboardState::HasResult);
  const int coins = Profile().AccountBalance();
  // The view is handed this altered info directly, in place of a tap on the league button.
  screens::TeamInfo notCounted = Known();
  notCounted.LeagueInfo.ResultInfo->MemberScoreStatus = backend::MemberScoreStatus::NotAllowed;
  Get<screens::LeagueViewEntity>().TryToGoTo(notCounted);
  WaitForPopup("LeagueHelp");
  Tap("ok");
  WaitForView(ViewEntityId::League);
  // The result still counts as displayed although nothing was paid, so the button does not offer
  // it again.
  WaitForLeague(TeamLeaderboardState::ResultDisplayed);
  EXPECT_TRUE(Game().Popups().empty());
  EXPECT_EQ(Profile().AccountBalance(), coins);
  Back();
  StartAtHome();
  Wait(1s);
  EXPECT_FALSE(Shows("league/button"));
  // The season has no period after that one.
  EXPECT_EQ(Known().LeagueInfo.State, TeamLeaderboardState::Unknown);
}

TEST_F(LeagueScenario, APointWonWhileTheLoginFailsCountsOnceItWorks) {
  JoinAndScore();
  Back();
  StartAtHome();
  Quit();
  // Given with the options before the launch, so that the login made while starting already fails.
  Options.Faults = {{"/User/Login", "503"}};
  StartAtHome();
  WaitFor("the failed refresh", [&] { return Known().State == screens::TeamState::ServerMaintenance; });
  EnterLevel(*this);
  SolveLevel(*this);
  Wait(3s);
  EXPECT_THAT(Game().TakeErrors(), Each(AnyOf(HasSubstr("503"), HasSubstr("unavailable"))));

  Quit();
  Options.Faults.clear();
  StartAtHome();
  // The kept point gets one launch with a working login, and the launch after it must find the
  // point confirmed by the server.
  WaitForLeague(TeamLeaderboardState::Active);
  Wait(1s);
  Quit();
  StartAtHome();
  // There may be no score yet, hence the first check. Two points are expected: the one from
  // JoinAndScore and the one won during the outage.
  WaitFor("the server's word on the kept point", [&] {
    const auto score = Get<screens::TeamController>().Score().Value();
    return score && score->IsScoreSync && score->Score == 2;
  });
}

// Past the gates a failed login is an error, whatever its cause; but the player's id is read first, from the
// user service itself, and its outage is maintenance.
TEST_F(LeagueScenario, AtHomeAFailedLoginHasTheErrorLookAndTheUserServicesOutageMaintenance) {
  Prepare();
  // Each row gives the login's answer, the look that both buttons must take and the look they must
  // not.
  for (const auto& [answer, look, other] :
       {std::tuple{"500", "error", "maintenance"}, {"503", "maintenance", "error"}}) {
    SCOPED_TRACE(answer);
    Options.Faults = {{"/User/Login", answer}};
    StartAtHome();
    WaitFor("the failed refresh", [&] {
      return Shows(fmt::format("team/button/{}", look)) && Shows(fmt::format("cup_button/{}", look));
    });
    EXPECT_FALSE(Shows(fmt::format("team/button/{}", other)));
    EXPECT_FALSE(Shows(fmt::format("cup_button/{}", other)));
    Inspect(fmt::format("home-login-{}", look));
    // These errors are expected; taking them here keeps the first round's out of the second.
    Game().TakeErrors();
    Quit();
  }
}

TEST_F(LeagueScenario, TheRankingsSpinnerWaitsTwoSeconds) {
  JoinAndScore();
  Back();
  StartAtHome();
  Get<platform::Faults>().Set("/TeamLeaderboard/GetCurrentGroup", "slow");
  Tap("league/button");
  // The waits add up: at 1.5s it is too early for the spinner, at 2.3s the two seconds are over,
  // and by 3.3s the slow answer has put the rows in its place.
  Wait(1.5s);
  EXPECT_FALSE(Shows("pages/spinner"));
  Wait(0.8s);
  EXPECT_TRUE(Shows("pages/spinner"));
  EXPECT_FALSE(Shows("teams/list/row"));
  Wait(1s);
  EXPECT_FALSE(Shows("pages/spinner"));
  EXPECT_TRUE(Shows("teams/list/row"));
}

TEST_F(LeagueScenario, ALeaderMayRemoveAMemberFromTheMembersRanking) {
  JoinAndScore();
  Back();
  StartAtHome();
  // Marta hands the team over, as another device would.
  {
    // The change is made in the server's own database, behind the running game's back. The block
    // closes the database again before the game is restarted to learn of the new owner.
    server::Database database(Folder.Path() / "server.db");
    server::Teams teams(database);
    server::Team owls = teams.Search("Owls").at(0);
    owls.Owner = Get<backend::IUserService>().GetUserIdAsync({}).Result().Value();
    teams.Update(owls);
  }
  Quit();
  StartAtHome();
  Tap("team/button");
  WaitFor("the heir's message", [&] { return Shows("ok") && Shows("message"); });
  Tap("ok");
  WaitForView(ViewEntityId::Team);
  Back();
  StartAtHome();

  Tap("league/button");
  WaitForView(ViewEntityId::League);
  Tap("tabs/members");
  Wait(0.5s);
  // Stops the scenario if Marta is not listed: there would be nothing to tap, and the check at the
  // end would hold without any removal.
  ASSERT_NE(NamePath("Marta"), "");
  Tap(NamePath("Marta"));
  Wait(0.6s);
  Inspect("league-member-tooltip");
  Tap("action");
  WaitForPopup("TeamQuitConfirmation");
  EXPECT_EQ(TextOf("message"), "Remove Marta from the team?");
  Tap("confirm");
  WaitForView(ViewEntityId::League);
  Wait(0.5s);
  EXPECT_EQ(NamePath("Marta"), "");
}

TEST_F(LeagueScenario, AtThePeriodsEndTheButtonWaitsForTheResultEvenAfterASleep) {
  JoinAndScore();
  Back();
  StartAtHome();
  // The machine sleeps past the end of the period: the wall clock moves on, frame time does not.
  Game().Skip(1h);
  // The period ends 3600 seconds after its seeding and some of those have already passed, so an
  // hour is enough. The wait comes before the result, so this state has to be caught first.
  WaitFor("the wait", [&] { return Known().LeagueInfo.State == TeamLeaderboardState::WaitForResult; }, 2s);
  EXPECT_TRUE(Shows("league/button/waiting"));
  Inspect("league-button-waiting");
  WaitForLeague(TeamLeaderboardState::HasResult);
  EXPECT_TRUE(Shows("league/button/result"));
  EXPECT_FALSE(Shows("league/button/waiting"));
  Inspect("league-button-result");
}

TEST_F(LeagueScenario, AResultThatCannotBeMarkedAsSeenPaysNothing) {
  JoinAndScore();
  Quit(2h);
  StartAtHome();
  const auto coins = Profile().AccountBalance();
  // Put in once home is reached, so that marking the result as seen is the step that fails.
  // Payment has to depend on that mark: a result paid but still unmarked could be collected again.
  Get<platform::Faults>().Set("/TeamLeaderboard/SetResultDisplayed", "503");
  Tap("league/button");
  Tap("continue");
  Tap("ok");
  WaitForView(ViewEntityId::League);
  EXPECT_EQ(Profile().AccountBalance(), coins);
  EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("ServiceUnavailable")));
}

TEST_F(LeagueScenario, AnOutageIsExplainedAndPassesByItself) {
  Prepare();
  StartAtHome();
  Get<platform::Faults>().Set("/Team/GetCurrentTeamInfo", "503");
  Get<screens::TeamController>().RefreshData(screens::TeamController::RefreshReason::Debug);
  WaitFor("maintenance", [&] { return Known().State == screens::TeamState::ServerMaintenance; });
  // The end of a level must not leave for a league that has just gone out of reach.
  EXPECT_FALSE(Get<contracts::IEndGameLeagueButton>().HasLeagueInfo());
  Tap("team/button");
  Tap("ok");
  Get<platform::Faults>().Set("/Team/GetCurrentTeamInfo", "off");
  // No refresh is asked for this time: the controller has to try again by itself within seven
  // seconds.
  WaitFor("the retry", [&] { return Known().State == screens::TeamState::Online; }, 7s);
  EXPECT_THAT(Game().TakeErrors(), Not(IsEmpty()));
}

}  // namespace
}  // namespace lorvane
