#include "contracts/session/language_changed_stream.h"
#include "data/words/corpus.h"
#include "platform/faults.h"
#include "support/scenarios/scenario_test.h"

namespace lorvane {
namespace {

using StartUpScenario = ScenarioTest;

TEST_F(StartUpScenario, AReturningPlayerLandsAtHomeAndEveryChangeIsSavedWithItsFrame) {
  PrepareProfile(7);
  Inspect("loading");
  StartAtHome();
  EXPECT_EQ(TextOf("main/play"), "Level 8");
  Inspect("home");

  Profile().SetMusicMuted(true);
  Wait(driver::Driver::FrameTime);
  EXPECT_EQ(SavedProfile()["vantor.app.music_muted"], Json(true));

  Profile().SetEffectsMuted(true);
  Quit();
  EXPECT_EQ(SavedProfile()["vantor.app.effects_muted"], Json(true));
}

TEST_F(StartUpScenario, AnotherLanguageKeepsLevelAndCoins) {
  PrepareProfile(7, [](data::UserData& profile) { profile.SetAccountBalance(345); });
  StartAtHome();

  for (const auto& [asked, played, label] : {std::tuple(data::Language::Nl, data::Language::Nl, "Level 8"),
                                             {data::Language::Fr, data::Language::Fr, "Niveau 8"},
                                             {data::Language::Pl, data::Language::En, "Level 8"}}) {
    Get<contracts::ILanguageChangedStream>().AskChange(asked);
    WaitFor("the restart", [&] { return Game().SceneName() == "StartUp"; });
    StartAtHome();
    EXPECT_EQ(Get<data::ICorpus>().Language(), played);
    EXPECT_EQ(TextOf("main/play"), label);
    EXPECT_EQ(Profile().AccountBalance(), 345);
  }
}

}  // namespace

}  // namespace lorvane
