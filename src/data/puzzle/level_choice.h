// Which puzzle to play when it is not simply the next one.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/puzzle/level_design_data.h"
#include "engine/core/date_time.h"

namespace lorvane::inline engine {
class Random;
}

namespace lorvane::data {

// Past the last level, expert mode goes round the last `expertModePercent` of the main puzzles, in order.
// Always at least one puzzle is replayed, and at most all of them.
int PickNextExpertLevel(std::int64_t lastPlayedLevel, int nbLevel, float expertModePercent);

// Draws a daily puzzle that is not in `history`, if it can, and records it there.
int PickNextDailyLevel(std::vector<std::int64_t>& history, const LevelDesignData& levelDesign,
                       Random& random);

// In [0, maxExclusive). Avoids `excluded` for a few draws, then settles for the last one.
int PickRandomInteger(int maxExclusive, std::span<const std::int64_t> excluded, Random& random);

// The daily puzzle that belongs to a calendar day, were they played in order.
int CurrentDailyPuzzleIndex(const LevelDesignData& levelDesign, DateTime localNow);

}  // namespace lorvane::data
