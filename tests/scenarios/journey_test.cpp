// A new player's first fortnight, from an empty data folder and by taps and traces alone: each thing that the
// game brings along, in the order the player meets it, leads somewhere, pays once and logs no error.
#include <cstdlib>
#include <set>

#include "data/puzzle/level_design_data.h"
#include "data/words/corpus.h"
#include "engine/text/localization.h"
#include "game/hints/used_hint_stream.h"
#include "modes/daily_puzzle/daily_puzzle_helper.h"
#include "screens/teams/state/team_controller.h"
#include "screens/tournament/state/leaderboard_controller.h"
#include "support/engine/recorder.h"
#include "support/scenarios/ads.h"
#include "support/scenarios/board.h"
#include "support/scenarios/languages.h"
#include "support/scenarios/patient_player.h"
#include "support/scenarios/side_menu.h"

namespace lorvane {
namespace {

using contracts::LeaderboardState;
using screens::TeamLeaderboardState;
using std::chrono::days;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr int LevelsADay = 11;

// The other players: a team with room to spare, for the league.
constexpr std::string_view World = R"({
  "teams": [{"name": "Night Owls", "logo": "owl", "maxMembers": 30,
             "members": [{"id": "p1", "name": "Marta", "level": 240}, {"id": "p2", "name": "Jonas", "level": 180}]}]})";

class Journey : public ScenarioTest {
 protected:
  Journey() {
    WriteFile("seed.json", *Json::TryParse(World));
    SetSettings({{"server_seed", "seed.json"}});
  }

  // Everything that happened since the last step is blamed on this one.
  void Step(std::string_view name) { EXPECT_THAT(Game().TakeErrors(), IsEmpty()) << "after " << name; }

  int Coins() { return Profile().AccountBalance(); }
  int Level() { return static_cast<int>(Profile().HighestUnlockedMainLevel.Value()); }
  LeaderboardState Tournament() { return Get<screens::LeaderBoardController>().CurrentInfo().State; }
  TeamLeaderboardState League() { return Get<screens::TeamController>().Info().Value().LeagueInfo.State; }

  // A level won as the player would, getting past what shows on the way.
  void WinLevels(int count) {
    for (int level = 0; level < count; ++level) {
      for (std::string& popup : WinALevel(*this, [&](const std::string& name) { return Handle(name); }))
        met_.insert(std::move(popup));
      Step(fmt::format("winning a level, with level {} unlocked", Level()));
      if (!hintTaken_) TryAHint();
    }
  }

  // From wherever the last level left the player. Popups may come up on the way, as ads do.
  void GoHome() {
    const auto handle = [&](const std::string& name) { return Handle(name); };
    for (int step = 0; step < 20; ++step) {
      GetPastPopups(*this, handle);
      Wait(1s);
      if (Game().View() == ViewEntityId::Home && Game().Popups().empty()) break;
      const auto menu = Game().Find("face/settings");
      const auto home = Game().Find("shortcuts/home");
      if (home && home->Tappable) {
        Game().Tap("shortcuts/home");
      } else if (Game().View() == ViewEntityId::Game && menu && menu->Tappable) {
        Game().Tap("face/settings");
      } else if (Game().Popups().empty()) {
        Back();
      }
      Wait(0.5s);
    }
    WaitForView(ViewEntityId::Home);
  }

  void EndTheDay() {
    GetToABoard(*this, [&](const std::string& name) { return Handle(name); });
    Quit(days(1));
  }

  // The results that the game brings forward by itself are taken as a player would.
  bool Handle(const std::string& popup) {
    if (popup == "LeaderboardEndTournament") return TakeResult("the tournament", tournamentPaid_);
    if (popup == "LeagueEndTournament") return TakeResult("the league", leaguePaid_);
    if (popup == "DailyBonus") return OpenTheDailyBonus();
    return false;
  }
  // Once a day. The patient player turns down the offer to double what is inside.
  bool OpenTheDailyBonus() {
    const auto gift = Game().Find("gift/open");
    if (!gift || !gift->Tappable) return false;
    const int day = Get<IClock>().Now().Day();
    EXPECT_THAT(dailyBonusDays_, Not(Contains(day))) << "a second daily bonus on the same day";
    dailyBonusDays_.push_back(day);
    Tap("gift/open");
    Wait(1.5s);
    Step("the daily bonus");
    return true;
  }
  // Doubled by a video; the chests and the rest that follow are the patient player's.
  bool TakeResult(std::string_view what, int& paid) {
    SCOPED_TRACE(what);
    Wait(1s);
    const int before = Coins();
    Tap("double");
    WatchVideo(*this);
    Wait(1s);
    paid = Coins() - before;
    EXPECT_GT(paid, 0) << what << " pays coins";
    Step(fmt::format("the result of {}", what));
    return true;
  }

  // The first time the hint button can be used on a board.
  void TryAHint() {
    GetToABoard(*this);
    const auto hint = Game().Find("area/hint");
    if (!hint || !hint->Tappable || Coins() < 100) return;
    const Recorder<game::UsedHintData> hints(Get<game::IUsedHintStream>());
    Tap("area/hint");
    Wait(1s);
    EXPECT_EQ(hints.Values.size(), 1u) << "a tap on the hint button gives one hint";
    hintTaken_ = true;
    Step("a hint");
  }

  void BuyCoins() {
    Tap("face/coins");
    WaitForView(ViewEntityId::Shop);
    const int before = Coins();
    Tap("coins_250/buy");
    Tap("pay");
    WaitForPopup("ShopPurchaseCompleted");
    Wait(2s);
    Tap("card/continue");
    WaitForView(ViewEntityId::Shop);
    EXPECT_EQ(Coins(), before + 250);
    Back();
    WaitForView(ViewEntityId::Home);
    Step("a purchase");
    // Nothing is credited again at the next start.
    Quit();
    Game();
    Wait(3s);
    EXPECT_EQ(Coins(), before + 250) << "the purchase is paid once";
    GoHome();
  }

  void OpenTheCollection() {
    WaitFor("the collection", [&] { return Shows("tiles/collection"); }, 5s);
    Tap("tiles/collection");
    GetPastPopups(*this);
    WaitForView(ViewEntityId::Collection);
    Back();
    GoHome();
    Step("the collection");
  }

  void JoinATeam() {
    Tap("team/button");
    GetPastPopups(*this);
    WaitForView(ViewEntityId::Team);
    Tap("teams/content/row");
    Tap("card/join");
    WaitFor("the team's members", [&] { return Shows("info") && Game().Popups().empty(); });
    GoHome();
    Step("joining a team");
  }

  // Opened by a tap on its button at home, once the server has the result.
  void CollectAResult(std::string_view button, std::string_view what, const Callback<bool()>& hasResult,
                      const int& paid) {
    WaitFor(what, hasResult);
    Tap(button);
    GetPastPopups(*this, [&](const std::string& name) { return Handle(name); });
    GoHome();
    EXPECT_GT(paid, 0) << what << " was not paid";
    const int coins = Coins();
    Quit();
    Game();
    Wait(3s);
    EXPECT_EQ(Coins(), coins) << what << " is paid once";
    GoHome();
  }

  void PlayTheDailyPuzzle() {
    Tap("tiles/daily");
    GetPastPopups(*this);
    WaitForView(ViewEntityId::DailyPuzzleCalendar);
    Tap("actions/play");
    // The first one explains its stars.
    WaitFor("the daily board", [&] {
      const auto popups = Game().Popups();
      if (!popups.empty() && popups.back() == "DailyPuzzleTutoStarted" && !Game().IsBlocked())
        Tap("DailyPuzzleTutoStarted/card/ok");
      Wait(0.5s);
      return CanTrace(*this);
    });
    EXPECT_EQ(Game().Level()->SavedData().PuzzleDate.Day(), Get<IClock>().Now().Day());
    WinALevel(*this);
    WaitFor("the end of the daily puzzle", [&] {
      if (Game().View() == ViewEntityId::DailyEndOfGame && Game().Popups().empty()) return true;
      GetPastPopups(*this);
      return false;
    });
    const DateTime today = Get<IClock>().Now();
    EXPECT_GT(Get<modes::DailyPuzzleHelper>().GetConvertedScores(today).at(today.Day() - 1), 0)
        << "a daily puzzle with every word found has its stars";
    Tap("pending/calendar");
    WaitForView(ViewEntityId::DailyPuzzleCalendar);
    Back();
    GoHome();
    Step("the daily puzzle");
  }

  void SignIn() {
    const int before = Coins();
    SignInWith(*this, "google");
    WaitForPopup("AuthGift");
    Tap("card/collect");
    WaitForView(ViewEntityId::Home);
    Wait(2s);
    EXPECT_TRUE(Profile().Connected());
    EXPECT_EQ(Coins(), before + 150);
    Step("signing in");
  }

  void ChangeLanguage(std::string_view language) {
    ChooseInSideMenu(*this, "language");
    WaitForPopup("LanguageSelection");
    Tap(fmt::format("languages/{}", language));
    WaitForPopup("LanguageConfirmation");
    Tap("choices/confirm");
    GoHome();
    EXPECT_EQ(Get<Localization>().SelectedLocale(), language);
    WinLevels(2);
    EXPECT_EQ(data::LanguageName(Game().Level()->Corpus()->Language()), language);
    Step("a change of language");
  }

  std::set<std::string> met_;
  bool hintTaken_ = false;
  int tournamentPaid_ = 0;
  int leaguePaid_ = 0;
  std::vector<int> dailyBonusDays_;
};

// Monday the 2nd of March: a tournament from Friday to Sunday, and a league from Monday to Saturday.
TEST_F(Journey, ANewPlayersFortnightMeetsEveryPartOfTheGame) {
  for (int day = 0; day < 14; ++day) {
    SCOPED_TRACE(fmt::format("day {}", day));
    if (day > 0) GoHome();
    Step("launching");
    switch (day) {
      case 1: BuyCoins(); break;
      case 3: OpenTheCollection(); break;
      case 6: JoinATeam(); break;
      case 7:
        CollectAResult(
            "cup_button", "the tournament", [&] { return Tournament() == LeaderboardState::HasResult; },
            tournamentPaid_);
        break;
      case 10: PlayTheDailyPuzzle(); break;
      case 11: SignIn(); break;
      case 13:
        CollectAResult(
            "league/button", "the league", [&] { return League() == TeamLeaderboardState::HasResult; },
            leaguePaid_);
        break;
    }
    WinLevels(LevelsADay);
    if (day == 4) EXPECT_EQ(Tournament(), LeaderboardState::InGroup) << "diamonds won on Friday";
    EndTheDay();
  }
  GoHome();
  EXPECT_GE(Level(), 150);
  EXPECT_TRUE(hintTaken_);
  EXPECT_GE(dailyBonusDays_.size(), 13u) << "a daily bonus every day after the first";
  EXPECT_THAT(met_, IsSupersetOf({"ChapterUnlock", "CollectionEvent", "CollectionItem", "DailyPuzzleTuto",
                                  "LeaderboardHelp", "ShopPiggyBank"}));
  ChangeLanguage("fr");
}

// The last main levels of each language, and on into expert mode. With LORVANE_EVERY_LEVEL set, a new player
// plays them all from the first, eleven a day.
class EveryLevel : public ScenarioTest, public testing::WithParamInterface<const char*> {
 protected:
  EveryLevel() { Options.Launch.Locale = GetParam(); }

  static constexpr int LevelsADay = 11;
  const bool isLong_ = std::getenv("LORVANE_EVERY_LEVEL") != nullptr;
};

TEST_P(EveryLevel, TheMainLevelsLeadIntoExpertMode) {
  constexpr int ExpertLevels = 3;
  if (!isLong_) PrepareProfile(2009);
  std::set<std::string> met;
  for (int won = 0;; ++won) {
    if (won > 0 && won % LevelsADay == 0) {
      GetToABoard(*this);
      Quit(days(1));
    }
    for (std::string& popup : WinALevel(*this)) met.insert(std::move(popup));
    EXPECT_THAT(Game().TakeErrors(), IsEmpty()) << "at level " << Profile().HighestUnlockedMainLevel.Value();
    if (Profile().HighestUnlockedExpertLevel.Value() >= Get<data::LevelDesignData>().nbLevel + ExpertLevels)
      break;
    ASSERT_LT(won, 3000) << "expert mode never came";
  }
  GetToABoard(*this);
  EXPECT_EQ(Game().Level()->LevelKind(), data::LevelKindEnum::ExpertMode);
  EXPECT_EQ(data::LanguageName(Game().Level()->Corpus()->Language()), GetParam());
  EXPECT_THAT(met, Contains("ExpertModeUnlocked"));
}
INSTANTIATE_TEST_SUITE_P(In, EveryLevel, testing::ValuesIn(GameLanguages),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace lorvane
