// The game on a high-density screen: a compositor shows each of the window's points as two by two pixels,
// and turns the X server's pointer into the window's points.
#include <gtest/gtest.h>

#include "support/playthrough/windowed_game.h"

namespace lorvane {
namespace {

using Hand = WindowedGame::Hand;

struct Seen {
  Vec2i Points{0}, Pixels{0}, Stage{0};
};

Seen Look(WindowedGame* game) {
  return {game->GetWindow().Size(), game->GetWindow().PixelSize(), game->Size()};
}

// Plays the tutorial with the pointer, makes the screen smaller, and opens the side menu.
Task<> PlayAndResize(WindowedGame* game, std::vector<Seen>* seen) {
  co_await game->WaitFor("the tutorial's board", [game] { return game->CanTrace(); });
  seen->push_back(Look(game));
  co_await game->PlayToLevel(1, Hand::Pointer);

  game->Display().ResizeCompositor({800, 1400});
  co_await game->WaitFor("the window to follow the screen",
                         [game] { return game->Size() == Vec2i{800, 1400}; });
  co_await game->WaitFor("the board", [game] { return game->CanTrace(); });
  seen->push_back(Look(game));
  co_await game->Tap("Header/safe/strip/settings_place/face/settings", Hand::Pointer);
  co_await game->WaitFor("the side menu", [game] {
    const std::optional<driver::UiElement> close =
        game->Sight().Find("Drawer/menu/sheet/safe/page/top/close");
    return close && close->Tappable;
  });
}

TEST(HighDensityScreen, DrawsEveryPixelAndTakesThePointerWhereItIsAtAnySize) {
  WindowedGame game(VirtualDisplay::Density::Double);
  std::vector<Seen> seen;
  game.Play(PlayAndResize(&game, &seen), Seconds{300});
  EXPECT_EQ(game.LevelsWon(), std::vector<int>{0});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].Points, Vec2i(600, 1000));
  EXPECT_EQ(seen[0].Pixels, Vec2i(1200, 2000));
  EXPECT_EQ(seen[0].Stage, Vec2i(1200, 2000));
  EXPECT_EQ(seen[1].Points, Vec2i(400, 700));
  EXPECT_EQ(seen[1].Pixels, Vec2i(800, 1400));
  EXPECT_EQ(seen[1].Stage, Vec2i(800, 1400));
}

}  // namespace
}  // namespace lorvane
