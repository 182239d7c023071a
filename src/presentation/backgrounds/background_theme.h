// Which landscape goes with which season and which level.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace lorvane::inline engine {
class DateTime;
class JsonReader;
}  // namespace lorvane::inline engine

namespace lorvane::presentation {

struct BackgroundTheme {
  struct Definition {
    std::string Name;
    std::string Address;
  };
  struct Rack {
    Color rackColor;
    Color rackReflectColor;
  };

  static constexpr std::string_view ConfigName = "background_theme";
  // Throws a JsonError unless there is a main address, and rack colours for every level's background.
  static BackgroundTheme Read(const JsonReader& config);

  std::vector<std::string> HomeBackgroundNames() const;
  const std::string& GetHomeBackgroundAddress(std::string_view themeName) const;
  // The main addresses go round, one for each chapter.
  const std::string& GetGameBackgroundAddress(bool isDaily, std::int64_t index) const;

  std::vector<Definition> homeBackgrounds;
  std::vector<std::string> mainPuzzleAddresses;
  std::string dailyPuzzleAddress;
  std::string defaultAddress;
  // By address.
  std::map<std::string, Rack> racks;
};

using BackgroundThemePtr = std::shared_ptr<const BackgroundTheme>;

// Empty in spring and summer.
std::string_view SeasonalThemeName(DateTime localDate);

}  // namespace lorvane::presentation
