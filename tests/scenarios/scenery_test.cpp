#include "engine/ui/image.h"
#include "hud/screens/home_view_exposer.h"
#include "presentation/backgrounds/background_exposer.h"
#include "presentation/decor/play_animator_clip.h"
#include "presentation/edition/referenced_loaders.h"
#include "support/scenarios/board.h"

namespace lorvane {
namespace {

using namespace std::chrono_literals;

// What moves over the home landscape, season by season, and the board's heading on a daily puzzle.
class SceneryScenario : public ScenarioTest {
 protected:
  struct Look {
    Vec2 Position;
    float Rotation;
    float Alpha;
    bool operator==(const Look&) const = default;
  };

  // A thing of the scenery, on screen or, for now, beyond its edge.
  Ref<SceneObject> Thing(std::string_view name) {
    const std::string tail = fmt::format("/scenery/{}", name);
    for (const Ref<Image>& image :
         Get<presentation::BackgroundExposer>().Object().GetAllInChildren<Image>()) {
      for (SceneObject* object = &image->Object(); object; object = object->Parent()) {
        if (object->Path().ends_with(tail)) return *object;
      }
    }
    throw std::runtime_error(fmt::format("No {} in the scenery", name));
  }
  // Where a thing of the scenery stands, how it leans and how much of it shows.
  Look LookOf(std::string_view name) {
    const Ref<SceneObject> object = Thing(name);
    const Ref<Image> image = object->GetInChildren<Image>();
    return {object->WorldPosition(), object->Rotation(), image ? image->Alpha() : 1.f};
  }
};

TEST_F(SceneryScenario, EachSeasonsLandscapeHasThingsThatMoveBehindTheButtons) {
  const struct {
    int Month, Day;
    std::vector<std::string_view> Moving;
  } seasons[] = {
      {10, 25, {"witch", "twinkle_1", "twinkle_6", "mist/bank_1"}},
      {12, 20, {"top/bauble_1/ball", "top/bauble_4/ball", "top/light", "twinkle_2"}},
      {1, 20, {"twinkle_1", "twinkle_6"}},
      {6, 15, {"balloon"}},
      {10, 1, {"balloon"}},
  };
  PrepareProfile(5);
  for (const auto& [month, day, moving] : seasons) {
    Options.Now = {2026, month, day, 10, 0, 0};
    CloseGame();
    WaitFor("home",
            [&] { return Game().View() == ViewEntityId::Home && Shows("Background/landscape/picture"); });
    for (const std::string_view name : moving) {
      const Look first = LookOf(name);
      // The calmest of them rests for some seconds between two moves.
      WaitFor(
          fmt::format("{} to move on {}/{}", name, month, day), [&] { return LookOf(name) != first; }, 20s);
    }
    // However they move, the home screen's buttons still take the taps, once a greeting is out of the way.
    WaitFor("the greeting or none", [&] { return !Game().IsBlocked(); });
    if (!Game().Popups().empty()) Tap("collect");
    WaitFor("a free home screen", [&] { return Game().Popups().empty() && !Game().IsBlocked(); });
    EXPECT_TRUE(Game().Element("main/play").Tappable) << month << "/" << day;
  }
}

// A wide window crops the landscape's top, and the garland comes down with the edge of the screen, in the
// strip below the header, in any shape of window.
TEST_F(SceneryScenario, TheGarlandHangsUnderTheTopOfAnyWindow) {
  Options.Now = {2026, 12, 20, 10, 0, 0};
  PrepareProfile(5);
  for (const Vec2i size : {Vec2i{540, 960}, Vec2i{960, 540}, Vec2i{1200, 540}}) {
    Options.Launch.Size = size;
    CloseGame();
    WaitFor("home",
            [&] { return Game().View() == ViewEntityId::Home && Shows("Background/landscape/picture"); });
    for (const std::string_view name : {"top/bauble_1/ball", "top/bauble_4/ball", "top/light"}) {
      const Rect shown = Game().Element(name).Bounds;
      EXPECT_GE(shown.Min.y, 0) << name << " at " << size.x;
      EXPECT_LE(shown.Max.y, static_cast<float>(size.y) / 4) << name << " at " << size.x;
    }
    WaitFor("the home screen's buttons", [&] {
      const auto play = Game().Find("main/play");
      return play && play->Tappable;
    });
    Inspect(fmt::format("home_christmas_{}", size.x));
  }
}

TEST_F(SceneryScenario, TheWitchCrossesAndComesBackFacingTheOtherWay) {
  Options.Now = {2026, 10, 25, 10, 0, 0};
  PrepareProfile(5);
  StartAtHome();
  // The mist drifts by a timeline that the scenery asks for by its address.
  ASSERT_TRUE(Thing("mist")->Get<presentation::ReferencedTimelineHolder>());
  const float startX = LookOf("witch").Position.x;
  const float facing = Thing("witch")->Scale().x;
  WaitFor("the far side", [&] { return Thing("witch")->Scale().x != facing; }, 30s);
  EXPECT_GT(LookOf("witch").Position.x, startX);
  Inspect("home_halloween");
}

TEST_F(SceneryScenario, NowAndThenAHomeButtonWobblesAndStillTakesTheTap) {
  PrepareProfile(30);
  StartAtHome();
  const auto leaning = [&](std::string_view button) {
    return Game().Element(button).Object->Rotation() != 0;
  };
  WaitFor("a wobble", [&] { return leaning("right/badges") || leaning("tiles/collection"); }, 40s);
  WaitFor("the end of it", [&] { return !leaning("right/badges") && !leaning("tiles/collection"); }, 3s);
  Tap("right/badges");
  WaitForView(ViewEntityId::Badges);
}

TEST_F(SceneryScenario, ThePlayButtonWobblesWithItsLeavesAndStillStartsALevel) {
  PrepareProfile(30);
  StartAtHome();
  const Ref<SceneObject> play = Game().Element("main/play").Object;
  SceneObject& framed = *play->Parent();
  const auto decoration = std::ranges::find(framed.Children(), "decoration", &SceneObject::Name);
  ASSERT_NE(decoration, framed.Children().end()) << "the leaves wobble with the button";
  // They are the edition's ornament, a template that the home screen asks for by its address, and they
  // sit at the two ends of the button.
  const auto leaves = (*decoration)->GetAllInChildren<Image>();
  ASSERT_EQ(leaves.size(), 2u);
  EXPECT_EQ(leaves[0]->Object().Parent()->Name(), "PlayButtonOrnament");
  const Rect button = play->WorldRect();
  EXPECT_NEAR(leaves[0]->Object().WorldCenter().x, button.Min.x, button.Width() / 5);
  EXPECT_NEAR(leaves[1]->Object().WorldCenter().x, button.Max.x, button.Width() / 5);
  WaitFor("the play button to wobble", [&] { return framed.Rotation() != 0; }, 60s);
  Inspect("home_play_wobbling");
  WaitFor("the end of it", [&] { return framed.Rotation() == 0; }, 3s);
  Tap("main/play");
  WaitForView(ViewEntityId::Game);
}

// The buttons that features put in the home screen's slots wobble in turn with the others, and the team
// tile's picture swells as those of the tiles beside it.
TEST_F(SceneryScenario, TheTeamTileAndTheEventButtonsWobbleAsTheOtherHomeButtons) {
  // A Friday, when a tournament runs.
  Options.Now = {2026, 3, 20, 10, 0, 0};
  PrepareProfile(70);
  WaitForPopup("LeaderboardEvent");
  Tap("card/close");
  StartAtHome();
  WaitFor("the team tile", [&] { return Shows("team/button"); });
  const auto& home = Get<hud::HomeViewExposer>();
  std::vector<std::pair<std::string, Ref<SceneObject>>> slots{{"team", home.teamSlot}};
  for (const Ref<SceneObject>& slot : {home.leaderboardSlot, home.piggyBankSlot, home.leagueSlot}) {
    if (slot->IsActiveInHierarchy()) slots.emplace_back(slot->Name(), slot);
  }
  ASSERT_GE(slots.size(), 2u) << "an event button shows beside the team tile";
  for (const auto& [name, slot] : slots) {
    WaitFor(fmt::format("the {} button to wobble", name), [&] { return slot->Rotation() != 0; }, 120s);
  }
  Inspect("home_event_wobbling");

  const auto clips = Game().Element("team/button").Object->GetAllInChildren<presentation::PlayAnimatorClip>();
  ASSERT_EQ(clips.size(), 1u);
  WaitFor("the team picture to swell", [&] { return clips.front()->Object().Scale().x > 1.001f; }, 20s);
  WaitFor("the team tile at rest", [&] { return home.teamSlot->Rotation() == 0; }, 3s);
  Tap("team/button");
  WaitForView(ViewEntityId::Team);
}

TEST_F(SceneryScenario, TheTilePicturesSwellNowAndThenButNeverTogether) {
  Options.Now = {2026, 3, 17, 10, 0, 0};
  PrepareProfile(100);
  StartAtHome();
  const auto picture = [&](std::string_view tile) -> SceneObject& {
    const auto clips = Game().Element(tile).Object->GetAllInChildren<presentation::PlayAnimatorClip>();
    if (clips.size() != 1)
      throw std::runtime_error(fmt::format("{} has {} breathing pictures", tile, clips.size()));
    return clips.front()->Object();
  };
  SceneObject& daily = picture("tiles/daily");
  SceneObject& collection = picture("tiles/collection");
  const auto swollen = [](const SceneObject& object) { return object.Scale().x > 1.001f; };
  bool seenApart = false;
  WaitFor(
      "each picture to swell while the other rests",
      [&] {
        seenApart = seenApart || swollen(daily) != swollen(collection);
        return seenApart && swollen(daily) && !swollen(collection);
      },
      20s);
  Inspect("home_tile_swelling");
  WaitFor("the daily picture back at rest", [&] { return !swollen(daily); }, 3s);
  EXPECT_LE(std::max(daily.Scale().x, collection.Scale().x), 1.07f);
  EXPECT_TRUE(Game().Element("tiles/daily").Tappable);
}

TEST_F(SceneryScenario, ABoardLandscapeHasNoSceneryAndADailyPuzzleHidesTheLevelName) {
  Options.Now = {2026, 3, 17, 10, 0, 0};
  PrepareProfile(100, [](data::UserData& profile) {
    profile.ADRemovalEnabled.SetValue(true);
    profile.SetDailyPuzzleCalendarCurrentMonth(3);
  });
  StartAtHome();
  Tap("tiles/daily");
  WaitForView(ViewEntityId::DailyPuzzleCalendar);
  Tap("actions/play");
  WaitForView(ViewEntityId::Game);
  WaitFor("the board", [&] { return !Game().IsBlocked(); });
  EXPECT_FALSE(Shows("scenery"));
  EXPECT_FALSE(Shows("area/level/name"));

  // The same board, on a main level, names it again.
  SolveLevel(*this);
  WaitForView(ViewEntityId::DailyEndOfGame);
  Tap("pending/calendar");
  WaitForView(ViewEntityId::DailyPuzzleCalendar);
  Back();
  WaitForView(ViewEntityId::Home);
  Tap("main/play");
  WaitForView(ViewEntityId::Game);
  WaitFor("the board", [&] { return !Game().IsBlocked(); });
  EXPECT_THAT(TextOf("area/level/name"), testing::HasSubstr("101"));
}

}  // namespace
}  // namespace lorvane
