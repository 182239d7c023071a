/*
 * Pays what a board cell yields and prepares the flight that shows it. PayCoins and PayIncentive
 * credit the wallet at once and return a Flight, which Launch hands to the animation stream. Daily
 * puzzle stars bypass the wallet: CollectStar records the star in the save, moves the mark to
 * another hidden cell, and returns a callback that starts the star's flight. The level's cells
 * must be on the board, since views are looked up through it.
 */
#include "game/board/cell_rewards.h"

#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"
#include "game/board/board_view.h"
#include "game/level/current_level.h"
#include "hud/common_injectables.h"
#include "hud/events/word_game_event_manager.h"
#include "hud/flights/front_exposer.h"
#include "hud/header/header_exposer.h"
#include "hud/screens/game_screen_slots.h"
#include "hud/wallet/currencies_current_value_controller.h"

namespace lorvane::game {
namespace {

using contracts::CurrencyType;
using contracts::UpdateReason;

// Stars collected for each word of the level: 3 with 12 words gives 0.25. The casts keep the
// fraction, and the level must have words.
float StarShare(const data::LevelData& level) {
  return static_cast<float>(level.SavedData().CollectedIncentivesCount()) /
         static_cast<float>(level.Words().size());
}

}  // namespace

CellRewards::Flight CellRewards::PayCoins(const data::LevelData& level, data::Cell cell, int amount) {
  const UpdateReason reason =
      level.IsRealBountyCell(cell) ? UpdateReason::BountyWord : UpdateReason::WateringCanBounty;
  common_->Wallet->AddTransaction(CurrencyType::Coins, reason, amount);
  return CoinFrom(*CellViewAt(level, cell), amount);
}

// Makes no wallet transaction; the flight carries an amount of zero.
CellRewards::Flight CellRewards::CoinWithoutAmount(const GameboardLetterComponent& from) const {
  Flight flight = CoinFrom(from, 0);
  flight.AnimationBehaviour = common_->FrontExposer->addCurrenciesNoBubbleAnimationBehaviour;
  return flight;
}

std::optional<CellRewards::Flight> CellRewards::PayIncentive(const data::LevelData& level,
                                                             const GameboardLetterComponent& from) {
  // Without an event nothing is counted or credited, and the caller has no flight to launch.
  if (!events_->HasValue()) return std::nullopt;

  // Solving the level has already started the count of the next.
  data::UserData& profile = *common_->UserData;
  if (!IsSolved(level)) profile.SetIncentiveTookInHighestLevel(profile.IncentiveTookInHighestLevel() + 1);
  // Compared after the increment: with 3 incentive cells, the count going from 2 to 3 sends the
  // signal. On a solved level each payment sends it.
  if (IsSolved(level) ||
      profile.IncentiveTookInHighestLevel() == std::ssize(level.SavedData().IncentiveCells())) {
    lastLevelIncentiveGained_->OnNext({});
  }
  common_->Wallet->AddTransaction(CurrencyType::Event, UpdateReason::IncentiveCell, 1);

  // Aimed at the header's event counter, with the currency and animation then changed to the
  // event's.
  Flight flight = common_->FrontExposer->CoinFlight(hud::Flight::BountyWords, 1, from.Object(),
                                                    common_->HeaderExposer->EventCounter());
  flight.Currency = CurrencyType::Event;
  flight.AnimationBehaviour = events_->ThemeData().Value().AddCurrencyAnimationBehaviour;
  return flight;
}

void CellRewards::Launch(const Flight& flight) const {
  common_->AnimateAddCurrencyStream->AnimateCurrency(flight);
}

void CellRewards::SetupDailyPuzzleProgressBar(const data::LevelData& level) {
  starBar_->Show(static_cast<int>(level.Words().size()));
  // Takes the share from the save, so a puzzle resumed midway starts with its bar partly filled.
  starBar_->SetFillAmount(StarShare(level));
}

Callback<Seconds()> CellRewards::CollectStar(const data::LevelData& level,
                                             const Ref<GameboardLetterComponent>& from) {
  // Recorded first, because StarShare reads this count for the bar below.
  level.SavedData().CollectIncentive();
  // The collected cell should be showing by now, since a hidden one could be picked again.
  SetDailyPuzzleIncentive(level);
  starBar_->SmoothSetFillAmount(StarShare(level));
  // The callback keeps a pointer to this object, which must still exist when it is called.
  return [this, from] { return starBar_->FlyStarFrom(from->Object()); };
}

void CellRewards::SetDailyPuzzleIncentive(const data::LevelData& level) {
  data::GameSave& save = level.SavedData();
  // Searches from the newest hint back for a cell that is still hidden. If there is none, the
  // saved incentive cells stay as they were.
  for (auto hint = save.Hints().rbegin(); hint != save.Hints().rend(); ++hint) {
    const data::Cell cell = hint->Cell.ToVector2Int();
    if (!CellViewAt(level, cell)->IsHidden()) continue;
    // Cleared before adding, so the save names a single star cell.
    save.ClearIncentiveCells();
    save.AddIncentiveCell(cell);
    level.SetIncentive(cell, data::IncentiveTheme::Star);
    return;
  }
}

CellRewards::Flight CellRewards::CoinFrom(const GameboardLetterComponent& cell, int amount) const {
  Flight flight = common_->CoinFlight(hud::Flight::BountyWords, amount, cell.Object());
  // One coin flies, whatever the amount.
  flight.NbItems = 1;
  return flight;
}

}  // namespace lorvane::game
