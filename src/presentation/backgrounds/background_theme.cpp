/*
 * Turns the JSON configuration into a theme, and answers which address belongs to a theme name or
 * a level. Read checks and fills what the lookups rely on, namely a main address and a rack for
 * each game address, so a theme built in another way must keep the same rules. SeasonalThemeName
 * needs no theme: it works from a fixed table and gives a name to look up with
 * GetHomeBackgroundAddress.
 */
#include "presentation/backgrounds/background_theme.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "data/puzzle/puzzle_info.h"
#include "engine/core/date_time.h"
#include "engine/core/json_reader.h"

namespace lorvane::presentation {
namespace {

struct Season {
  // Month and day.
  std::pair<int, int> LastDay;
  std::string_view ThemeName;
};

// Sorted by last day, as the binary search needs, and ending on 31 December so that every date
// finds an entry.
constexpr std::array Seasons{Season{{3, 19}, "winter"},  Season{{9, 21}, ""},
                             Season{{10, 20}, "autumn"}, Season{{11, 3}, "halloween"},
                             Season{{12, 16}, "winter"}, Season{{12, 31}, "christmas"}};

Color ReadColor(const JsonReader& field) {
  const std::optional<Color> color = Color::Parse(field.As<std::string>());
  // Fail throws, so the empty optional is not read below.
  if (!color) field.Fail("expected a colour");
  return *color;
}

}  // namespace

BackgroundTheme BackgroundTheme::Read(const JsonReader& config) {
  BackgroundTheme theme{.homeBackgrounds = config["homeBackgrounds"].List([](const JsonReader& home) {
                          return Definition{home.Get<std::string>("Name"), home.Get<std::string>("Address")};
                        }),
                        .mainPuzzleAddresses = config["mainPuzzleAddresses"].List<std::string>(),
                        .dailyPuzzleAddress = config.Get<std::string>("dailyPuzzleAddress"),
                        .defaultAddress = config.Get<std::string>("defaultAddress")};
  if (theme.mainPuzzleAddresses.empty()) config["mainPuzzleAddresses"].Fail("must not be empty");

  const auto readRack = [&](const std::string& address) {
    const JsonReader rack = config["racks"][address];
    theme.racks[address] = {ReadColor(rack["rackColor"]), ReadColor(rack["rackReflectColor"])};
  };
  // An address that occurs twice just writes its rack again. The default address gets none here,
  // because only the home lookup falls back on it.
  std::ranges::for_each(theme.mainPuzzleAddresses, readRack);
  readRack(theme.dailyPuzzleAddress);
  return theme;
}

std::vector<std::string> BackgroundTheme::HomeBackgroundNames() const {
  std::vector<std::string> names;
  for (const Definition& home : homeBackgrounds) names.push_back(home.Name);
  return names;
}

const std::string& BackgroundTheme::GetHomeBackgroundAddress(std::string_view themeName) const {
  const auto found = std::ranges::find(homeBackgrounds, themeName, &Definition::Name);
  return found == homeBackgrounds.end() ? defaultAddress : found->Address;
}

const std::string& BackgroundTheme::GetGameBackgroundAddress(bool isDaily, std::int64_t index) const {
  if (isDaily) return dailyPuzzleAddress;
  // A negative index counts as 0. With 5 addresses, chapter 7 takes 7 % 5 = 2, the third of them.
  const auto chapter =
      static_cast<std::size_t>(data::PuzzleInfo::GetOverallChapter(std::max<std::int64_t>(index, 0)));
  return mainPuzzleAddresses[chapter % mainPuzzleAddresses.size()];
}

std::string_view SeasonalThemeName(DateTime localDate) {
  // Finds the first season whose last day is not before the date: 3 November is still halloween,
  // and 4 November falls to the winter that ends on 16 December.
  return std::ranges::lower_bound(Seasons, std::pair{localDate.Month(), localDate.Day()}, {},
                                  &Season::LastDay)
      ->ThemeName;
}

}  // namespace lorvane::presentation
