/*
 * Chooses what to show when a level opens, and runs two tutorials that lift words of the board in
 * front of a popup. StartNext gives back one task at a time, or nothing when the level can begin.
 * DailyPuzzleTuto is not among its checks and has to be called on its own.
 */
#include "game/view/opening_checks.h"

#include <algorithm>

#include "collections/cards/collectibles_controller.h"
#include "data/profile/user_data.h"
#include "economy/offers/opening_offers.h"
#include "engine/core/log.h"
#include "game/board/board_view.h"
#include "game/explanations/explanation_popup.h"
#include "game/hints/watering_cans.h"
#include "game/view/game_view_exposer.h"
#include "hud/common_injectables.h"
#include "modes/daily_bonus/daily_bonus_popup.h"
#include "screens/teams/buttons/team_entrances.h"
#include "screens/tournament/leaderboard_entry_points.h"

namespace lorvane::game {
namespace {

// Both parameters are taken by value, so they live in the coroutine while it waits.
Task<> WaitFor(Observable<Unit> closed, CancellationToken token) { co_await closed.FirstAsync(token); }

}  // namespace

// The first check that answers wins and the later ones are not even asked, so the order of the
// lines is the priority.
std::optional<Task<>> OpeningChecks::StartNext(const data::LevelData& level, CancellationToken token) {
  if (!common_->UserData->FirstBountyExplained() && level.PuzzleData().HasBounty()) return BountyTuto(level);
  if (const auto closed = dailyBonus_->CheckDailyBonus()) return WaitFor(*closed, token);
  if (const auto answer = collectibles_->CheckCollectionEvent()) return WaitFor(answer->AsUnit(), token);
  if (const auto answer = tournament_->CheckLeaderboardEvent()) return WaitFor(answer->AsUnit(), token);
  if (const auto answer = teams_->CheckLeagueEvent()) return WaitFor(answer->AsUnit(), token);
  if (offers_->AreWateringCansDue(level.CanUseWateringCanHint())) return offers_->OfferWateringCans(token);
  if (auto words = wateringCans_->ChooseWords(level); !words.empty())
    return wateringCans_->ShowWateringCanHints(std::move(words), level, token);
  return std::nullopt;
}

// The level is a copy, since the caller's may be gone by the time the popup closes.
Task<> OpeningChecks::DailyPuzzleTuto(data::LevelData level) {
  const auto word = level.GetNextIncentiveWord();
  if (!word) co_return log::Error("Whe should have an incentive word here");

  ExplanationPopup& popup = *exposer_->dailyPuzzleTutoStartedPopup;
  // The word and the stars are raised before the popup explains them, and lowered only once it is
  // done.
  exposer_->board->Raise(word->Cells(), *popup.Canvas);
  exposer_->RaiseStarBar(*popup.Canvas);
  co_await popup.Explain();
  exposer_->board->Lower();
  exposer_->LowerStarBar();
}

Task<> OpeningChecks::BountyTuto(data::LevelData level) {
  // Needs a level with a bounty word, which StartNext makes sure of through HasBounty.
  const data::PuzzleData::Word word =
      *std::ranges::find(level.Words(), true, &data::PuzzleData::Word::isBounty);
  ExplanationPopup& popup = *exposer_->bountyWordExplanationPopup;
  exposer_->board->Raise(word.Cells(), *popup.Canvas);
  co_await popup.Open();
  word.ForEach([&](int index, data::Cell cell) { CellViewAt(level, cell)->Highlight(index); });
  co_await popup.WaitForExit();
  co_await popup.Close();

  // Until this is set, StartNext picks this tutorial again for every level with a bounty.
  common_->UserData->SetFirstBountyExplained(true);
  for (const data::Cell cell : word.Cells()) CellViewAt(level, cell)->ResetHighlight();
  exposer_->board->Lower();
}

}  // namespace lorvane::game
