/*
 * Checks which background is chosen for a date, a level or a screen, and that the packaged
 * configuration can be drawn. The rules are tested with plain values; one test reads the real
 * configuration and looks its addresses up in the packaged pictures, so it depends on the shipped
 * data.
 */
#include "presentation/backgrounds/background_theme.h"

#include <gtest/gtest.h>

#include "engine/assets/pictures.h"
#include "engine/core/date_time.h"
#include "engine/core/packaged.h"
#include "presentation/backgrounds/background_exposer.h"

namespace lorvane::presentation {
namespace {

TEST(BackgroundTheme, SeasonsChangeOnTheirFirstDay) {
  const struct {
    int Month, Day;
    std::string_view DayBefore, Name;
  } changes[] = {{1, 1, "christmas", "winter"},  {3, 20, "winter", ""},
                 {9, 22, "", "autumn"},          {10, 21, "autumn", "halloween"},
                 {11, 4, "halloween", "winter"}, {12, 17, "winter", "christmas"}};
  for (const auto& [month, day, dayBefore, name] : changes) {
    // One day before 1 January 2026 is 31 December 2025, so the first row also proves that the
    // Christmas theme lasts to the end of the year.
    const DateTime first(2026, month, day);
    EXPECT_EQ(SeasonalThemeName(first.AddDays(-1)), dayBefore) << month;
    EXPECT_EQ(SeasonalThemeName(first), name) << month;
  }
}

TEST(BackgroundTheme, ChaptersGoRoundTheMainLandscapes) {
  const BackgroundTheme theme{.mainPuzzleAddresses = {"a", "b", "c"}, .dailyPuzzleAddress = "daily"};
  // Levels 0 to 3 share the first landscape, 4 starts the second, and 12 is back at the first
  // after the third. Not every chapter has four levels: 32 / 4 = 8 and 8 % 3 = 2 would give "c".
  const std::pair<int, std::string_view> levels[] = {{0, "a"},  {3, "a"},  {4, "b"},
                                                     {11, "c"}, {12, "a"}, {32, "b"}};
  for (const auto& [index, address] : levels)
    EXPECT_EQ(theme.GetGameBackgroundAddress(false, index), address) << index;
  // The daily puzzle has no level index, so the flag must decide before the index is used.
  EXPECT_EQ(theme.GetGameBackgroundAddress(true, -1), "daily");
}

TEST(BackgroundTheme, EveryPackagedAddressHasAPicture) {
  const BackgroundTheme theme = BackgroundTheme::Read(LoadConfig(BackgroundTheme::ConfigName));
  const Pictures pictures(PackagedFolder());
  EXPECT_TRUE(pictures.Has(theme.defaultAddress));
  for (const auto& home : theme.homeBackgrounds) EXPECT_TRUE(pictures.Has(home.Address)) << home.Address;
  for (const auto& [address, rack] : theme.racks) EXPECT_TRUE(pictures.Has(address)) << address;
}

TEST(BackgroundExposer, TheSnapshotOfATallScreenIsScaledDown) {
  // The height is limited to 2048: 1080 * 2048 / 2400 = 921.6, cut down to 921. A screen below the
  // limit keeps its size.
  EXPECT_EQ(SnapshotSize({1080, 2400}), Vec2i(921, 2048));
  EXPECT_EQ(SnapshotSize({540, 960}), Vec2i(540, 960));
}

}  // namespace
}  // namespace lorvane::presentation
