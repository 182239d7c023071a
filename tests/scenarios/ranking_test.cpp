#include <algorithm>

#include "hud/wallet/currencies_current_value_controller.h"
#include "presentation/currency/add_currency_data.h"
#include "screens/tournament/state/leaderboard_controller.h"
#include "support/scenarios/scenario_test.h"

namespace lorvane {
namespace {

using contracts::CurrencyType;
using contracts::LeaderboardState;

// A long ranking keeps the player's own row in sight: a copy of it waits at the edge while it is scrolled
// out.
class RankingScenario : public ScenarioTest {
 protected:
  struct Row {
    std::string Name;
    float Top = 0;
  };

  // In a group with fourteen others, whose scores go from 100 down to 35.
  void OpenRanking(int diamonds) {
    Options.Now = {2026, 3, 6, 10, 0, 0};
    PrepareProfile(45, [&](data::UserData& profile) {
      profile.ADRemovalEnabled.SetValue(true);
      profile.SetLastSeenLeaderboardEvent("tournament-2026-W10");
    });
    Json players;
    for (int i = 0; i < 14; ++i) {
      players.Append(Json::Object{
          {"id", fmt::format("p{}", i)}, {"name", fmt::format("Player {}", i)}, {"score", 100 - i * 5}});
    }
    const Json period = Json::Object{{"id", 1}, {"start", -60}, {"end", 36000}, {"reward", 1}};
    const Json season = Json::Object{{"id", 7},
                                     {"type", "individual"},
                                     {"start", -3600},
                                     {"end", 86400},
                                     {"periods", Json::Array{period}}};
    WriteFile("seed.json", Json::Object{{"players", players}, {"seasons", Json::Array{season}}});
    SetSettings({{"server_seed", "seed.json"}});

    StartAtHome();
    WaitForState(LeaderboardState::NotInGroup);
    Get<hud::CurrenciesCurrentValueController>().AddTransaction(
        CurrencyType::Event, contracts::UpdateReason::IncentiveCell, diamonds, 0,
        presentation::AddCurrencyData::WithoutFlight(CurrencyType::Event, diamonds));
    WaitForState(LeaderboardState::InGroup);
    Tap("cup_button");
    WaitForView(ViewEntityId::Leaderboard);
    Wait(1s);
  }

  void WaitForState(LeaderboardState state) {
    WaitFor("the tournament's state",
            [&] { return Get<screens::LeaderBoardController>().CurrentInfo().State == state; });
  }

  // The rows of the list as they show, top first; and the copy of the player's own.
  std::vector<Row> Rows() { return NamesUnder("/list/content/"); }
  Row Copy() {
    const std::vector<Row> copies = NamesUnder("/list/row/");
    return copies.empty() ? Row{} : copies.front();
  }
  bool ShowsRowOf(std::string_view name) { return std::ranges::count(Rows(), name, &Row::Name) > 0; }
  // From one row's top to the next's.
  float Pitch() { return Rows().at(1).Top - Rows().at(0).Top; }

  // Drags the list up by this many pixels, and lets it settle.
  void Scroll(float pixels) {
    const Vec2 from{270, 600};
    Game().Press(from);
    for (int step = 1; step <= 10; ++step)
      Game().Move(from - Vec2{0, pixels * static_cast<float>(step) / 10});
    Wait(0.5s);
    Game().Release();
    Wait(1.5s);
  }

 private:
  std::vector<Row> NamesUnder(std::string_view path) {
    std::vector<Row> rows;
    for (const driver::UiElement& element : Game().Ui()) {
      if (element.Path.ends_with("heading/name") && element.Path.find(path) != std::string::npos) {
        rows.push_back({element.Text, element.Bounds.Min.y});
      }
    }
    std::ranges::sort(rows, {}, &Row::Top);
    return rows;
  }
};

TEST_F(RankingScenario, TheLastRowWaitsAtTheBottomUntilItIsScrolledTo) {
  OpenRanking(1);
  const Row pinned = Copy();
  ASSERT_FALSE(pinned.Name.empty());
  EXPECT_EQ(TextOf("list/row/place/rank"), "15");
  Inspect("ranking_pinned_bottom");

  // Below the rows that show, and still there after a short scroll.
  EXPECT_FALSE(ShowsRowOf(pinned.Name));
  EXPECT_GT(pinned.Top, Rows().at(Rows().size() - 2).Top);
  Scroll(Pitch());
  EXPECT_FALSE(ShowsRowOf(pinned.Name));
  EXPECT_NEAR(Copy().Top, pinned.Top, 1);

  // Scrolled to the end, it lies where its own row is, just under the one before.
  const float pitch = Pitch();
  Scroll(20 * pitch);
  EXPECT_EQ(Rows().back().Name, "Player 13");
  EXPECT_NEAR(Copy().Top, Rows().back().Top + pitch, 1);
}

TEST_F(RankingScenario, TheFirstRowIsHeldAtTheTopWhileTheOthersScrollUnder) {
  OpenRanking(200);
  const float pitch = Pitch();
  const Row first = Copy();
  EXPECT_EQ(Rows().at(0).Name, "Player 0");
  EXPECT_NEAR(first.Top, Rows().at(0).Top - pitch, 1);

  Scroll(3 * pitch);
  EXPECT_NEAR(Copy().Top, first.Top, 1);
  EXPECT_NE(Rows().at(0).Name, "Player 0");
  EXPECT_FALSE(ShowsRowOf(first.Name));
  Inspect("ranking_pinned_top");
}

}  // namespace
}  // namespace lorvane
