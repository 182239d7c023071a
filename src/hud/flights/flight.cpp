/*
 * Turns an amount into a number of icons, rounded down and capped.
 */
#include "hud/flights/flight.h"

#include <algorithm>

namespace lorvane::hud {

int FlightSettings::ItemsFor(int amount) const {
  // With a ratio of 0.5 and a limit of 20, 25 coins give 12 icons and 100 give 20.
  const double items = CoinsRatio * static_cast<float>(amount);
  return static_cast<int>(std::clamp<double>(items, 0, MaxCoins));
}

}  // namespace lorvane::hud
