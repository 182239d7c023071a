// For scenarios that look at a screen in each of the game's languages.
#pragma once

#include <string_view>

#include <fmt/format.h>

#include "support/scenarios/scenario_test.h"

namespace lorvane {

inline constexpr const char* GameLanguages[] = {"en", "fr", "de", "es", "nl", "pt", "it"};

// Looks at the screen in a narrow window and in a wide one, then goes back to the narrow one.
inline void InspectNarrowAndWide(ScenarioTest& test, std::string_view name, std::string_view language) {
  for (const Vec2i size : {Vec2i{540, 960}, Vec2i{1280, 720}, Vec2i{540, 960}}) {
    test.Game().Resize(size);
    test.Wait(0.05s);
    test.Inspect(fmt::format("{}_{}_{}x{}", name, language, size.x, size.y));
  }
}

}  // namespace lorvane
