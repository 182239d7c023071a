// A new player's first world, played in a real window with nothing but the X server's pointer.
#include <gtest/gtest.h>

#include "support/playthrough/windowed_game.h"
#include "support/scenarios/patient_player.h"

namespace lorvane {
namespace {

// The first world's last level, counted from 0 as the game does; the tutorial's board is level 0.
constexpr int LastLevelOfTheFirstWorld = 11;
// Longer than any animation that stands between the player and a button or a board.
constexpr Seconds Patience{40};

Seconds Now() { return FrameLoop::Current().UnscaledTime(); }

int LevelShown(WindowedGame* game) {
  const std::optional<data::LevelData> level = game->Sight().Level();
  return level ? level->OverallIndex() : -1;
}

// Traces the board's words and takes the way on from every screen between boards, until the next world's
// first board can be traced.
Task<> PlayTheFirstWorld(WindowedGame* game, std::vector<int>* levelsWon) {
  co_await game->WaitFor("the tutorial's board", [game] { return game->CanTrace(); });
  EXPECT_EQ(LevelShown(game), 0);
  Seconds lastMove = Now();
  while (!(LevelShown(game) > LastLevelOfTheFirstWorld && game->CanTrace())) {
    if (game->CanTrace()) {
      const int level = LevelShown(game);
      const std::vector<std::string> words = game->WordsToFind();
      co_await game->Trace(words.front());
      if (game->WordsToFind().empty()) levelsWon->push_back(level);
      lastMove = Now();
    } else if (const driver::UiElement* button = FindWayOn(game->TappableButtons());
               button && !button->Path.starts_with("Game/Quit")) {
      co_await game->Click(button->Bounds.Center());
      // It may take a moment to answer.
      co_await DelayUnscaled(Seconds{0.4});
      lastMove = Now();
    } else {
      co_await NextFrame();
    }
    if (Now() - lastMove > Patience) throw std::runtime_error("Nowhere to go on: " + game->Describe());
  }
}

TEST(FirstWorld, IsPlayedFromTheTutorialToTheNextWorldWithARealPointer) {
  WindowedGame game;
  std::vector<int> levelsWon;
  game.Play(PlayTheFirstWorld(&game, &levelsWon), Seconds{900});
  EXPECT_EQ(levelsWon, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(LevelShown(&game), LastLevelOfTheFirstWorld + 1);
}

}  // namespace
}  // namespace lorvane
