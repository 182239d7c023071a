// How many puzzles each series of a language holds.
#pragma once

#include <cstdint>

namespace lorvane::data {

struct LevelDesignData {
  std::int32_t nbLevel = 0;
  std::int32_t nbDailyLevel = 0;

  bool operator==(const LevelDesignData&) const = default;
};

}  // namespace lorvane::data
