// Opens, in every language and at every shape of window, each view, each popup that needs no data, and
// those that show what they are given.
#include "engagement/update_reward/update_reward_popup.h"
#include "engagement/welcome_back/welcome_back_popup.h"
#include "engine/host/host.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/canvas_group.h"
#include "engine/scene/stage.h"
#include "engine/ui/scroller.h"
#include "modes/bonus_words/bonus_words_reward_popup.h"
#include "modes/chapter_unlock/chapter_unlock_popup.h"
#include "modes/daily_bonus/daily_bonus_popup.h"
#include "native/ads/rewarded/rewarded_completed_popup.h"
#include "navigation/popups/popup_flow_entity.h"
#include "navigation/views/i_navigation_manager.h"
#include "presentation/assets/template.h"
#include "screens/teams/popups/team_confirmation_popups.h"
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

  // A popup is the last layer of the game's canvas; with none open, the whole canvas is in front.
  const SceneObject* FrontLayer() {
    for (const Ref<SceneObject>& canvas : Game().GetHost().GetStage().Root().Children()) {
      if (!canvas->IsActive() || canvas->Name() != "Game") continue;
      if (Game().Popups().empty()) return canvas.Get();
      const auto& layers = canvas->Children();
      const auto front = std::ranges::find_if(layers.rbegin(), layers.rend(), &SceneObject::IsActive);
      return front == layers.rend() ? nullptr : front->Get();
    }
    return nullptr;
  }

  static bool TakesPresses(const SceneObject& object) {
    return object.Get<IPressHandler>() && GroupsAllowInteraction(object) &&
           std::ranges::all_of(object.GetAll<IPressHandler>(), &IPressHandler::IsInteractable);
  }

  // The controls on screen that would take a press: with a popup open, only the popup's own and the
  // banner's. Rows of a list may lie beyond its edge, since the player scrolls to them.
  std::vector<driver::UiElement> ControlsInFront() {
    std::vector<driver::UiElement> controls = Game().Ui();
    const SceneObject* layer = FrontLayer();
    const std::string front = layer && layer->Name() != "Game" ? "Game/" + layer->Name() + "/" : "Game/";
    std::erase_if(controls, [&](const driver::UiElement& element) {
      const SceneObject& object = *element.Object;
      return !TakesPresses(object) || object.GetInParents<Scroller>() ||
             (element.Path.starts_with("Game/") && !element.Path.starts_with(front));
    });
    return controls;
  }

  // The controls in front that lie wholly outside the window, which the driver does not list, since it lists
  // what can be seen.
  std::vector<std::string> ControlsOffScreen() {
    std::vector<std::string> outside;
    const Rect screen = Game().GetHost().GetStage().GetScreen().WorldRect();
    const auto visit = [&](const auto& self, const SceneObject& object, const std::string& path) -> void {
      if (object.Get<Scroller>()) return;
      const Rect bounds = object.WorldRect();
      if (TakesPresses(object) && !bounds.IsEmpty() && bounds.Intersection(screen).IsEmpty())
        outside.push_back(path);
      for (const Ref<SceneObject>& child : object.Children())
        if (child->IsActive()) self(self, *child, path + '/' + child->Name());
    };
    if (const SceneObject* layer = FrontLayer()) visit(visit, *layer, layer->Name());
    return outside;
  }

  // Every control in front lies inside the window, and a tap at its middle reaches it. A popup that is still
  // coming in takes no presses yet.
  void ExpectControlsWithinReach(Vec2i size) {
    const auto isReached = [](const driver::UiElement& element) { return element.Tappable; };
    (void)Game().WaitUntil([&] { return std::ranges::all_of(ControlsInFront(), isReached); }, 2s);
    const Rect window{{0, 0}, {static_cast<float>(size.x), static_cast<float>(size.y)}};
    for (const driver::UiElement& element : ControlsInFront()) {
      EXPECT_TRUE(window.Contains(element.Bounds.Min + 0.5f) && window.Contains(element.Bounds.Max - 0.5f))
          << element.Path << " lies outside the window";
      EXPECT_TRUE(element.Tappable) << element.Path << " is covered";
    }
    for (const std::string& path : ControlsOffScreen()) ADD_FAILURE() << path << " lies outside the window";
  }

  void Examine(std::string_view name) {
    for (const Vec2i size : WindowSizes) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", name, size.x, size.y));
      Game().Resize(size);
      Wait(0.05s);
      Inspect(fmt::format("{}_{}_{}x{}", GetParam(), name, size.x, size.y));
      ExpectControlsWithinReach(size);
    }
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

// Those that show what they are given, given what a player would see.
TEST_P(Screens, PopupsHoldTheirTextsWithTheirData) {
  const std::pair<const char*, Callback<void()>> displays[] = {
      {"WelcomeBackWithGifts", [&] { Get<engagement::WelcomeBackPopupFlowEntity>().DisplayPopup(100); }},
      {"UpdateRewardWithCoins",
       [&] {
         Get<engagement::UpdateRewardPopupFlowEntity>().DisplayPopup({.UpdateIndex = 2, .CoinsReward = 150});
       }},
      {"RewardedCompletedWithCoins",
       [&] {
         Get<native::RewardedCompletedPopupFlowEntity>().DisplayPopup(
             25, native::RewardCompletedType::AdVideo, {});
       }},
      {"BonusWordsRewardWithCoins", [&] { Get<modes::BonusWordsRewardPopupFlowEntity>().Display(25); }},
      {"ChapterUnlockAtLevel", [&] { Get<modes::ChapterUnlockPopupFlowEntity>().Display(130); }},
      {"TeamExclude", [&] { Get<screens::TeamExcludePopupFlowEntity>().DisplayPopup("Wolfgang-Amadeus"); }},
      {"DailyBonusCoins",
       [&] {
         Get<modes::DailyBonusPopupFlowEntity>().ShowDebugPopup(modes::DailyBonusType::CoinsReward2);
         Tap("open");
       }},
  };
  for (const auto& [name, display] : displays) {
    display();
    Wait(2s);
    EXPECT_THAT(Game().Popups(), testing::Not(testing::IsEmpty())) << name;
    if (!Game().Popups().empty()) Examine(name);
    DismissPopups();
    EXPECT_THAT(Game().TakeErrors(), testing::IsEmpty()) << name;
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

// Every template that the game has bound builds, whether or not a screen of it is opened here, and every kind
// of popup has a template.
using Templates = ScenarioTest;

TEST_F(Templates, EachOneBuildsAndEachPopupHasOne) {
  PrepareProfile(130);
  StartAtHome();
  const std::vector<std::string> addresses = presentation::TemplateAddresses(Game().Services());
  EXPECT_GT(addresses.size(), 60U);
  for (const std::string& address : addresses) {
    const Ref<SceneObject> root = presentation::BuildTemplate(Game().Services(), address);
    EXPECT_TRUE(root) << address;
    if (root) root->DestroyNow();
  }
  for (navigation::PopupFlowEntity<>* kind : Game().Services().ResolveAll<navigation::PopupFlowEntity<>>())
    EXPECT_THAT(addresses, testing::Contains(kind->GetKind().Address)) << NameOf(kind->Id());
  EXPECT_THAT(Game().TakeErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(In, Screens, testing::Values("en", "fr", "de", "es", "nl", "pt", "it"));

}  // namespace
}  // namespace lorvane
