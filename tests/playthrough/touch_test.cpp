// The game on a touch screen: touches are put in the window's queue as SDL gets them from one.
#include <gtest/gtest.h>

#include "support/playthrough/windowed_game.h"

namespace lorvane {
namespace {

using Hand = WindowedGame::Hand;

bool IsSideMenuOpen(WindowedGame* game) {
  const std::optional<driver::UiElement> close = game->Sight().Find("Drawer/menu/sheet/safe/page/top/close");
  return close && close->Tappable;
}

// Drags a finger over the tutorial's words, taps the ways on to the next board, and there opens the side
// menu.
Task<> PlayTheTutorialByTouch(WindowedGame* game, bool* menuOpened) {
  co_await game->PlayToLevel(1, Hand::Finger);
  co_await game->Tap("Header/safe/strip/settings_place/face/settings", Hand::Finger);
  co_await game->WaitFor("the side menu", [game] { return IsSideMenuOpen(game); });
  *menuOpened = true;
}

TEST(TouchScreen, TracesWordsAndOpensWhatIsTapped) {
  WindowedGame game;
  bool menuOpened = false;
  game.Play(PlayTheTutorialByTouch(&game, &menuOpened), Seconds{300});
  EXPECT_EQ(game.LevelsWon(), std::vector<int>{0});
  EXPECT_TRUE(menuOpened);
}

}  // namespace
}  // namespace lorvane
