// The three ways of playing a level.
#pragma once

#include <cstdint>

namespace lorvane::data {

enum class LevelKindEnum : std::int32_t { Main, DailyPuzzle, ExpertMode };

}  // namespace lorvane::data
