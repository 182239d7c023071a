// What the daily bonus can give, and how it is drawn.
#pragma once

#include <string>

namespace lorvane::inline engine {
class Random;
}

namespace lorvane::modes {

enum class DailyBonusType { None, CoinsReward1, CoinsReward2, CoinsReward3, DiscountReward, WateringCan };

struct DailyBonusData {
  // Throws std::out_of_range for None.
  static DailyBonusData Of(DailyBonusType type);
  std::string ToString() const;

  DailyBonusType Type = DailyBonusType::None;
  // Coins or watering cans; for the discount, what a hint costs.
  int Gain = 0;
  // Only for the discount: the usual price, and the figure in the line that says how long it lasts.
  int OriginalPrice = 0;
  int Duration = 0;
};

DailyBonusType DrawDailyBonus(bool wateringCanUnlocked, Random& random);

}  // namespace lorvane::modes
