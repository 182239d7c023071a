#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "presentation/edition/referenced_sprite_holder.h"
#include "presentation/kit/plate.h"
#include "presentation/theme/theme_exposer.h"
#include "support/scenarios/board.h"

namespace lorvane {
namespace {

using testing::HasSubstr;

// What the home screen and the board look like, which follows the date, the chapter and the language.
class LooksScenario : public ScenarioTest {
 protected:
  std::string Landscape() { return PictureOf("Background/landscape/picture"); }
  Color RackColor() { return Game().Element("rack/border").Object->Get<presentation::Plate>()->Style().Face; }
  // How long the landscape that was shown before stays over the new one, fading.
  Seconds FadeLength() {
    Seconds shown{};
    while (Shows("Background/previous") && shown < 5s) {
      Wait(driver::Driver::FrameTime);
      shown += driver::Driver::FrameTime;
    }
    return shown;
  }
};

TEST_F(LooksScenario, TheHomeLandscapeFollowsTheSeason) {
  const struct {
    int Month, Day;
    std::string_view Landscape;
  } days[] = {
      {1, 1, "home_winter"},  {3, 19, "home_winter"},  {3, 20, "home_summer"},     {9, 21, "home_summer"},
      {9, 22, "home_autumn"}, {10, 20, "home_autumn"}, {10, 21, "home_halloween"}, {11, 3, "home_halloween"},
      {11, 4, "home_winter"}, {12, 16, "home_winter"}, {12, 17, "home_christmas"}, {12, 31, "home_christmas"},
  };
  PrepareProfile(5);
  for (const auto& [month, day, landscape] : days) {
    Options.Now = {2026, month, day, 10, 0, 0};
    CloseGame();
    // A long absence may greet the player first; the landscape is there behind it.
    WaitFor("home", [&] { return Game().View() == ViewEntityId::Home && !Landscape().empty(); });
    EXPECT_EQ(Landscape(), landscape) << month << "/" << day;
  }
}

TEST_F(LooksScenario, EachChapterBringsItsLandscapeAndRackColourWithAFade) {
  SetSettings({{"ad_video_seconds", 1}});
  PrepareProfile(3, [](data::UserData& profile) { profile.ADRemovalEnabled.SetValue(true); });
  StartAtHome();
  const std::string home = Landscape();
  Tap("main/play");
  WaitFor("the board's landscape", [&] { return Landscape() != home; });
  EXPECT_NEAR(FadeLength().count(), 0.6, 0.05);
  WaitForView(ViewEntityId::Game);
  const std::string first = Landscape();
  const Color firstRack = RackColor();

  // The last level of the chapter leads into the next one, which looks otherwise.
  SolveLevel(*this);
  WaitFor("the end screen", [&] { return Game().View() == ViewEntityId::EndOfGame && !Game().IsBlocked(); });
  Tap("choices/collect");
  Tap("next_chapter");
  WaitFor("the next chapter's landscape", [&] { return Landscape() != first; }, 60s);
  EXPECT_NEAR(FadeLength().count(), 0.6, 0.05);
  WaitForView(ViewEntityId::Game);
  EXPECT_EQ(Game().Level()->OverallIndex(), 4);
  EXPECT_NE(RackColor(), firstRack);
  Inspect("board_next_chapter");
}

TEST_F(LooksScenario, TheLogoIsInTheLanguageAndPlayNamesTheNextLevel) {
  const struct {
    std::string_view Locale, Logo, Play;
  } languages[] = {
      {"en", "logo_en", "Level 42"}, {"fr", "logo_fr", "42"},       {"de", "logo_de", "42"},
      {"es", "logo_es", "42"},       {"it", "logo_it", "42"},       {"nl", "logo_nl", "42"},
      {"pt", "logo_pt", "42"},       {"pl", "logo_en", "Level 42"},
  };
  PrepareProfile(50);
  for (const auto& [locale, logo, play] : languages) {
    Options.Launch.Locale = std::string(locale);
    CloseGame();
    StartAtHome();
    EXPECT_EQ(PictureOf("Home/safe/area/brand/logo"), logo) << locale;
    EXPECT_THAT(TextOf("main/play"), HasSubstr("51")) << locale;
    // The button follows the level last played, whenever it changes.
    Profile().LastPlayedMainLevel.SetValue(41);
    Wait(0.1s);
    EXPECT_THAT(TextOf("main/play"), HasSubstr(play)) << locale;
  }
}

// The home tiles show the edition's own pictures, each asked for by its address as the screen wakes.
TEST_F(LooksScenario, TheHomeTilesWearTheEditionsPictures) {
  PrepareProfile(150);
  StartAtHome();
  WaitFor("the team tile", [&] { return Shows("team/button"); });
  const std::pair<std::string_view, std::string_view> tiles[] = {{"tiles/daily/icon", "calendar"},
                                                                 {"tiles/collection/icon", "collection"},
                                                                 {"team/button/icon", "team"}};
  for (const auto& [path, picture] : tiles) {
    const Ref<presentation::ReferencedSpriteHolder> holder =
        Game().Element(path).Object->Get<presentation::ReferencedSpriteHolder>();
    ASSERT_TRUE(holder) << path;
    EXPECT_THAT(holder->NameReference(), testing::EndsWith(picture)) << path;
    EXPECT_EQ(PictureOf(path), picture) << path;
  }
  Inspect("home_tiles");
}

// A wide window has room to spare beside the column, and the logo takes a little of it; made narrow
// afterwards, the window still holds the whole logo.
TEST_F(LooksScenario, TheLogoGrowsALittleInAWideWindowAndStillFitsWhenItNarrows) {
  PrepareProfile(50);
  const auto logoOnScreen = [&] { return Game().Element("brand/logo").Bounds; };
  const struct {
    Vec2i Size;
    float Scale;
  } windows[] = {{{540, 960}, 1}, {{540, 1170}, 1}, {{800, 800}, 1.06f}, {{960, 540}, 1.12f}};
  std::optional<float> portraitShare;
  for (const auto& [size, scale] : windows) {
    Options.Launch.Size = size;
    CloseGame();
    StartAtHome();
    EXPECT_NEAR(Game().Element("brand/logo").Object->Parent()->Scale().x, scale, 0.005f) << size.x;
    // The column follows the window's height, the logo's share of it follows the factor.
    const float share = logoOnScreen().Width() / static_cast<float>(std::min(size.y * 9 / 16, size.x));
    if (!portraitShare) portraitShare = share;
    EXPECT_NEAR(share / *portraitShare, scale, 0.02f) << size.x;
  }
  Inspect("home_wide");
  Game().Resize({540, 960});
  Wait(0.5s);
  const Rect narrowed = logoOnScreen();
  EXPECT_GE(narrowed.Min.x, 0);
  EXPECT_LE(narrowed.Max.x, 540);
  Inspect("home_wide_then_narrow");
}

// The game's accent and its reward gold are the theme's: the headings and icons of a screen, and a word of
// praise over the board, wear what the theme holds when they are built.
TEST_F(LooksScenario, TheAccentOfScreensAndThePraiseComeFromTheTheme) {
  SetRemoteConfig({{"game_reward_probability_percents", 100}});
  PrepareProfile(30);
  // The first frame has only the loading screen: every later screen is built with this theme.
  auto& theme = Get<presentation::ThemeExposer>();
  const Gradient ember{presentation::look::Gold, presentation::look::Play};
  theme.GradientsDefinition.Gradients.at(static_cast<std::size_t>(presentation::ThemeGradient::Gold)) = ember;
  theme.ColorsDefinition.Colors.at(static_cast<std::size_t>(presentation::ThemeColor::Teal)) =
      presentation::look::Confirm;
  StartAtHome();

  Tap("right/badges");
  WaitForView(ViewEntityId::Badges);
  EXPECT_EQ(Game().Element("rank_1/name").Object->Get<Label>()->GetColor(), presentation::look::Confirm);
  Inspect("badges_in_the_themes_accent");
  Back();
  WaitForView(ViewEntityId::Home);

  EnterLevel(*this);
  TraceWord(*this, WordsToFind(*this).front());
  WaitFor("a word of praise", [&] { return Shows("messages/praise"); });
  EXPECT_EQ(Game().Element("messages/praise").Object->Get<Label>()->GetGradient(), ember);
  Wait(0.4s);
  Inspect("board_praise");
}

}  // namespace
}  // namespace lorvane
