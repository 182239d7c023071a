/*
 * Checks which cell the rewarded hint takes, by building a save from a given progress and asking
 * for the position on a small crossword.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/cards/board_card_controller.h"
#include "support/data/puzzles.h"

namespace lorvane::game {
namespace {

TEST(BoardCardTest, LiesOnTheWordThatShowsLeastAndNeverOnTheBounty) {
  const data::PuzzleData puzzle = SmallCrosswordWithBounty();
  Random random(1);
  const auto positionAfter = [&](data::GameSave::Progress progress) {
    return GetRewardedHintPosition(puzzle, data::GameSave({}, {}, 0, std::move(progress)), random);
  };
  EXPECT_EQ(positionAfter({.DiscoveredWords = {0}, .DiscoveredCells = {{0, 0}}}), data::Cell(0, 2));
  EXPECT_EQ(positionAfter({.DiscoveredWords = {0, 2}, .DiscoveredCells = {{0, 0}, {0, 2}}}),
            data::Cell(0, 1));
  // The crossword's three words are found, so only the bounty is left and no cell is offered.
  EXPECT_EQ(positionAfter({.DiscoveredWords = {0, 1, 2}}), std::nullopt);
}

}  // namespace
}  // namespace lorvane::game
