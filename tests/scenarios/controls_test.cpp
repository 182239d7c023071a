#include <cmath>

#include "collections/cards/record/collectibles_save.h"
#include "support/scenarios/scenario_test.h"
#include "support/scenarios/side_menu.h"

namespace lorvane {
namespace {

// Switches, swipes and the window's shape, by hand.
class ControlsScenario : public ScenarioTest {
 protected:
  Rect BoundsOf(std::string_view path) { return Game().Element(path).Bounds; }

  // Presses, moves there in a few steps, and lets go.
  void Drag(Vec2 from, Vec2 to) {
    Game().Press(from);
    for (int step = 1; step <= 6; ++step) Game().Move(from + (to - from) * (static_cast<float>(step) / 6));
    Game().Release();
    Wait(0.5s);
  }
};

TEST_F(ControlsScenario, ASwitchFlipsOnATapOrOnADragPastItsMiddle) {
  PrepareProfile(20);
  StartAtHome();
  OpenSideMenu(*this);
  const Rect music = BoundsOf("music_row/music");
  const float y = music.Center().y;
  const Vec2 on{music.Max.x - music.Size().y / 2, y};
  const Vec2 off{music.Min.x + music.Size().y / 2, y};
  ASSERT_FALSE(Profile().MusicMuted());

  // All the way across, then back a little less than half: the knob goes back where it came from.
  Drag(on, off);
  EXPECT_TRUE(Profile().MusicMuted());
  Drag(off, off + (on - off) * 0.4f);
  EXPECT_TRUE(Profile().MusicMuted());
  EXPECT_NEAR(BoundsOf("music/rail/knob").Center().x, off.x, 2);

  // A nudge is a tap, and flips it.
  Drag(off, off + (on - off) * 0.2f);
  EXPECT_FALSE(Profile().MusicMuted());
  Drag(on, on + (off - on) * 0.6f);
  EXPECT_TRUE(Profile().MusicMuted());
}

TEST_F(ControlsScenario, CardsPageOnASwipeAlongTheStripAndFollowTheWindow) {
  PrepareProfile(20, [](data::UserData& profile) {
    profile.CollectiblesUnlocked.SetValue(true);
    profile.SetNewCollectiblesConverted(true);
    collections::CollectiblesSave save(profile);
    save.CreateCategoryItem({"flowers", 0, {1, 2, 1, 1}}, /*write=*/true);
  });
  StartAtHome();
  Profile().SetIsCollectionCategoriesRevealedOrUnlockedPopupRequired(false);
  Tap("tiles/collection");
  WaitForView(ViewEntityId::Collection);
  Tap("flowers/cards/card0");
  WaitForPopup("CollectionItem");
  Wait(0.5s);
  const float middle = BoundsOf("pager/window").Center().x;
  const auto shownPage = [&] {
    for (const char* page : {"page0", "page1", "page2", "page3"}) {
      const auto card = Game().Find(fmt::format("strip/{}/card/face/front/frame", page));
      if (card && std::abs(card->Bounds.Center().x - middle) < 2) return std::string(page);
    }
    return std::string("none");
  };
  ASSERT_EQ(shownPage(), "page0");

  // Thirty degrees off the strip is not a swipe; fifteen is.
  const Vec2 from{380, 450};
  const auto along = [](float degrees) {
    const float radians = degrees * 3.14159265f / 180;
    return Vec2{-std::cos(radians), std::sin(radians)} * 220.f;
  };
  Drag(from, from + along(30));
  EXPECT_EQ(shownPage(), "page0");
  Drag(from, from + along(15));
  EXPECT_EQ(shownPage(), "page1");
  Drag(from, from - along(-15));
  EXPECT_EQ(shownPage(), "page0");
  Drag(from, from + along(0));
  EXPECT_EQ(shownPage(), "page1");

  // A wider window: the strip is laid out again, and the same card stays in the middle.
  Game().Resize({768, 1024});
  Wait(0.5s);
  const float widerMiddle = BoundsOf("pager/window").Center().x;
  EXPECT_NEAR(Game().Element("strip/page1/card/face/front/frame").Bounds.Center().x, widerMiddle, 2);
  Inspect("card_pager_wide");
}

}  // namespace
}  // namespace lorvane
