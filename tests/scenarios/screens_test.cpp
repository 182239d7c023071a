// Opens, in every language and at every shape of window, each view and each popup that needs no data.
#include "navigation/popups/popup_flow_entity.h"
#include "navigation/views/i_navigation_manager.h"
#include "support/scenarios/patient_player.h"

namespace lorvane {
namespace {

constexpr Vec2i WindowSizes[] = {{540, 1200}, {768, 1024}, {1280, 720}, {540, 960}};

class Screens : public ScenarioTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    Options.Launch.Locale = GetParam();
    PrepareProfile(130, [](data::UserData& profile) {
      profile.SetPreferredLocale(GetParam());
      profile.SetCollectionWelcomePackGiven(true);
    });
    WaitFor("the home screen", [&] { return Game().View() == ViewEntityId::Home; });
    DismissPopups();
  }

  void DismissPopups() {
    auto& queue = Get<navigation::IPopupFlowManager>();
    Wait(1s);
    for (int left = 10; left > 0 && !Game().Popups().empty(); --left) {
      queue.Remove(queue.Active().Value().Token);
      Wait(1s);
    }
  }

  void Examine(std::string_view name) {
    for (const Vec2i size : WindowSizes) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", name, size.x, size.y));
      Game().Resize(size);
      Wait(0.05s);
      for (const driver::UiElement& element : Game().Ui())
        EXPECT_FALSE(element.Overflows) << element.Path << " cannot hold \"" << element.Text << '"';
    }
    Inspect(fmt::format("{}_{}", GetParam(), name));
  }
};

TEST_P(Screens, PopupsHoldTheirTexts) {
  for (navigation::PopupFlowEntity<>* kind : Game().Services().ResolveAll<navigation::PopupFlowEntity<>>()) {
    kind->Display();
    Wait(kind->GetKind().Delay + 0.6s);
    if (!Game().Popups().empty()) Examine(NameOf(kind->Id()));
    DismissPopups();
    // Those that need data say that they lack it.
    EXPECT_THAT(Game().TakeErrors(),
                testing::Each(testing::ContainsRegex("No (data|refund|.* info)|TeamNotFound")));
  }
}

TEST_P(Screens, ViewsHoldTheirTexts) {
  using enum ViewEntityId;
  Examine("Home");
  for (const ViewEntityId view : {Shop, DailyPuzzleCalendar, Collection, Badges, Avatar, Team}) {
    Get<navigation::INavigationManager>().GoTo(view);
    for (Wait(2s); Shows("card/ok"); Wait(2s)) Tap("card/ok");
    WaitForView(view);
    Examine(NameOf(view));
    Back();
    DismissPopups();
    WaitForView(Home);
  }
  GetToABoard(*this);
  Examine("Game");
}

INSTANTIATE_TEST_SUITE_P(In, Screens, testing::Values("en", "fr", "de", "es", "nl", "pt", "it"));

}  // namespace
}  // namespace lorvane
