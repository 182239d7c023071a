/*
 * Holds the table of daily prizes and draws from it by weight. DrawDailyBonus picks only a type;
 * DailyBonusData::Of then looks up what that type gives, and ToString describes it with the name
 * from the same table.
 */
#include "modes/daily_bonus/daily_bonus_data.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

#include "collections/weighted_draw.h"

namespace lorvane::modes {
namespace {

using enum DailyBonusType;

struct Prize {
  std::string_view Name;
  // Relative to the sum of the prizes in the draw, not a percentage. All five add up to 93, so the
  // watering cans come 8 times in 93; without them the sum is 85.
  int Weight;
  DailyBonusData Data;
};

// The watering cans come last, to be left out while they are locked.
constexpr std::array Prizes{
    Prize{"CoinsReward1", 20, {.Type = CoinsReward1, .Gain = 10}},
    Prize{"CoinsReward2", 20, {.Type = CoinsReward2, .Gain = 10}},
    Prize{"CoinsReward3", 20, {.Type = CoinsReward3, .Gain = 15}},
    Prize{"DiscountReward", 25, {.Type = DiscountReward, .Gain = 15, .OriginalPrice = 25, .Duration = 15}},
    Prize{"WateringCan", 8, {.Type = WateringCan, .Gain = 5}},
};

// The table has no entry for None, so asking for it throws.
const Prize& PrizeOf(DailyBonusType type) {
  const auto prize = std::ranges::find(Prizes, type, [](const Prize& each) { return each.Data.Type; });
  if (prize == Prizes.end()) throw std::out_of_range("No daily bonus has this type");
  return *prize;
}

}  // namespace

// Returns a copy, so a caller can change it without touching the table.
DailyBonusData DailyBonusData::Of(DailyBonusType type) { return PrizeOf(type).Data; }

std::string DailyBonusData::ToString() const {
  // Handled before the lookup, since PrizeOf throws for None.
  if (Type == None) return fmt::format("Type: None, Gain: {}, OriginalPrice: {}", Gain, OriginalPrice);
  const std::string_view name = PrizeOf(Type).Name;
  if (Type != DiscountReward) return fmt::format("Type: {}, Gain: {}", name, Gain);
  // For the discount, Gain is the reduced price of a hint, not an amount given.
  return fmt::format("Type: {}, newPrice: {}, OriginalPrice: {}", name, Gain, OriginalPrice);
}

DailyBonusType DrawDailyBonus(bool wateringCanUnlocked, Random& random) {
  // Drops the last entry, and only that, while the cans are locked. At least four prizes remain,
  // all with a positive weight, so there is something to draw when the result is dereferenced.
  const auto prizes = std::span(Prizes).first(Prizes.size() - (wateringCanUnlocked ? 0 : 1));
  return collections::DrawWeighted(
             prizes, [](const Prize& prize) { return prize.Weight; }, random)
      ->Data.Type;
}

}  // namespace lorvane::modes
