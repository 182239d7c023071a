/*
 * Chooses puzzle indices by three routes: cycling through the end of the main series, drawing
 * daily puzzles at random, or following the calendar. The random route reads and updates the
 * caller's history, while the others depend on their arguments alone.
 */
#include "data/puzzle/level_choice.h"

#include <algorithm>

#include "data/dates/chrono.h"
#include "engine/core/random.h"

namespace lorvane::data {
namespace {

// The history holds this many puzzles before the latest one.
constexpr int LastPlayedDailyPuzzleLevelsCount = 10;
constexpr int MaxDraws = 12;

int ExpertWindowSize(int nbLevel, float expertModePercent) {
  const float size = static_cast<float>(nbLevel) * expertModePercent / 100;
  if (size >= static_cast<float>(nbLevel)) return std::max(nbLevel, 1);
  return size >= 1 ? static_cast<int>(size) : 1;
}

}  // namespace

// With 1000 levels and 10 percent the window is 100 and starts at 900: level 1000 gives 900, and
// 1005 gives 905. The outer max covers an empty series, where the start would be -1.
int PickNextExpertLevel(std::int64_t lastPlayedLevel, int nbLevel, float expertModePercent) {
  const int window = ExpertWindowSize(nbLevel, expertModePercent);
  const int firstReplayed = nbLevel - window;
  const std::int64_t pastFirst = std::max<std::int64_t>(lastPlayedLevel, 0) - firstReplayed;
  return std::max(0, firstReplayed + static_cast<int>(pastFirst % window));
}

int PickNextDailyLevel(std::vector<std::int64_t>& history, const LevelDesignData& levelDesign,
                       Random& random) {
  const int index = PickRandomInteger(levelDesign.nbDailyLevel, history, random);
  // Trimming comes before the push, so a history of 11 drops its oldest entry and ends at 11
  // again.
  if (std::ssize(history) > LastPlayedDailyPuzzleLevelsCount) {
    history.erase(history.begin(), history.end() - LastPlayedDailyPuzzleLevelsCount);
  }
  history.push_back(index);
  return index;
}

int PickRandomInteger(int maxExclusive, std::span<const std::int64_t> excluded, Random& random) {
  int drawn = 0;
  for (int draw = 0; draw < MaxDraws; ++draw) {
    drawn = random.Range(0, maxExclusive);
    if (std::ranges::find(excluded, drawn) == excluded.end()) break;
  }
  return drawn;
}

int CurrentDailyPuzzleIndex(const LevelDesignData& levelDesign, DateTime localNow) {
  // Also avoids a modulo by zero when the language has no daily puzzles.
  if (levelDesign.nbDailyLevel <= 0) return 0;
  return static_cast<int>(Chrono::ToDays(localNow.Date()) % levelDesign.nbDailyLevel);
}

}  // namespace lorvane::data
