// The named ways in which coins fly, and where they land.
#pragma once

#include "engine/core/seconds.h"
#include "engine/scene/ref.h"

namespace lorvane::inline engine {
class SceneObject;
}

namespace lorvane::hud {

// Each has its FlightSettings in config/flights.json. A reward may borrow those named after another.
enum class Flight {
  DailyBonus,
  BonusWords,
  // One icon for each coin, however many.
  BountyWords,
  EndGame,
  Auth,
  // Auth's pace and limit, with one icon for each coin.
  AuthPerCoin,
  CollectibleResale,
  CollectibleReward,
};

struct FlightSettings {
  int MaxCoins = 0;
  // Icons for each coin.
  float CoinsRatio = 0;
  // Between the departures of two icons.
  Seconds Delta{};
  Seconds DurationPerItem{};

  int ItemsFor(int amount) const;
};

struct FlightDestination {
  Ref<SceneObject> EndPoint;
  // Where the amount is announced. May be empty.
  Ref<SceneObject> WalletValuePoint;
};

}  // namespace lorvane::hud
