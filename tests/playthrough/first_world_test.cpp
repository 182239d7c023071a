// A new player's first world, played in a real window with nothing but the X server's pointer.
#include <gtest/gtest.h>

#include "support/playthrough/windowed_game.h"

namespace lorvane {
namespace {

using Hand = WindowedGame::Hand;

// Levels count from 0, as the game does: the tutorial's board is level 0 and the first world's last is 11.
constexpr int LevelsOfTheFirstWorld = 12;

TEST(FirstWorld, IsPlayedFromTheTutorialToTheNextWorldWithARealPointer) {
  WindowedGame game;
  game.Play(game.PlayToLevel(LevelsOfTheFirstWorld, Hand::Pointer), Seconds{600});
  EXPECT_EQ(game.LevelsWon(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(game.LevelShown(), LevelsOfTheFirstWorld);
}

}  // namespace
}  // namespace lorvane
