/*
 * Holds the copies needed and the draw weights by quality, and the rules for counts and keys that
 * build on them.
 */
#include "collections/cards/record/collectible.h"

#include <algorithm>

#include <fmt/format.h>

namespace lorvane::collections {
namespace {

// In slot order: a OneStar card needs 3 copies, a FourStars card just 1.
constexpr std::array<int, RaritiesCount> CopiesNeeded{3, 3, 2, 1};
// The weights add up to 100.
constexpr std::array<int, RaritiesCount> DrawWeights{50, 35, 10, 5};

}  // namespace

int CountToUnlock(ItemQuality quality) { return CopiesNeeded.at(SlotOf(quality)); }

int DrawProbability(ItemQuality quality) { return DrawWeights.at(SlotOf(quality)); }

// CompleteCount passes for every quality. Otherwise 2 copies are enough for ThreeStars but not for
// TwoStars.
bool IsOwned(ItemQuality quality, int count) { return count < 0 || count >= CountToUnlock(quality); }

bool AreAllComplete(const CardCounts& counts) {
  return std::ranges::all_of(counts, [](CardCount count) { return count < 0; });
}

std::string CardKey(std::string_view categoryId, ItemQuality quality) {
  return fmt::format("{}.{}", categoryId, SlotOf(quality));
}

}  // namespace lorvane::collections
