// Pays what cells carry: coins, the currency of the running event, and the stars of a daily puzzle.
// Credits are made at once; the flights that show them are handed back, to start with the reveal.
#pragma once

#include <optional>

#include "data/level/level_data.h"
#include "engine/core/inject.h"
#include "game/board/gameboard_letter_component.h"
#include "presentation/currency/add_currency_data.h"

namespace lorvane::contracts {
class ILastLevelIncentiveGained;
}
namespace lorvane::hud {
class CommonInjectables;
class IDailyStarBar;
class WordGameEventManager;
}  // namespace lorvane::hud

namespace lorvane::game {

class CellRewards final : public Injectable {
 public:
  using Flight = presentation::AddCurrencyData;

  Flight PayCoins(const data::LevelData& level, data::Cell cell, int amount);
  // One coin that only announces a later payment.
  Flight CoinWithoutAmount(const GameboardLetterComponent& from) const;
  // Nothing once the event is over.
  std::optional<Flight> PayIncentive(const data::LevelData& level, const GameboardLetterComponent& from);
  void Launch(const Flight& flight) const;

  void SetupDailyPuzzleProgressBar(const data::LevelData& level);
  // Answers the flight of the star.
  Callback<Seconds()> CollectStar(const data::LevelData& level, const Ref<GameboardLetterComponent>& from);
  // Puts the daily puzzle's one star on the cell that the next hint would reveal.
  static void SetDailyPuzzleIncentive(const data::LevelData& level);

 private:
  Flight CoinFrom(const GameboardLetterComponent& cell, int amount) const;

  Inject<hud::CommonInjectables> common_{*this};
  Inject<hud::WordGameEventManager> events_{*this};
  Inject<contracts::ILastLevelIncentiveGained> lastLevelIncentiveGained_{*this};
  Inject<hud::IDailyStarBar> starBar_{*this};
};

}  // namespace lorvane::game
