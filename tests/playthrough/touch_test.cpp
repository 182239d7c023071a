// The game on a touch screen: touches are put in the window's queue as SDL gets them from one.
#include <algorithm>

#include <gtest/gtest.h>

#include "support/playthrough/windowed_game.h"
#include "support/scenarios/patient_player.h"

namespace lorvane {
namespace {

int LevelShown(WindowedGame* game) {
  const std::optional<data::LevelData> level = game->Sight().Level();
  return level ? level->OverallIndex() : -1;
}

// Drags a finger over the tutorial's words, taps the ways on to the next board, and there opens the side
// menu.
Task<> PlayTheTutorialByTouch(WindowedGame* game, bool* menuOpened) {
  while (!game->WordsToFind().empty() || LevelShown(game) != 0) {
    co_await game->WaitFor("the tutorial's board", [game] { return game->CanTrace(); });
    const std::string word = game->WordsToFind().front();
    co_await game->TraceWithAFinger(word);
    co_await game->WaitFor("the board to take " + word,
                           [game, word] { return std::ranges::count(game->WordsToFind(), word) == 0; });
  }
  while (!(game->CanTrace() && LevelShown(game) == 1)) {
    if (const driver::UiElement* button = FindWayOn(game->TappableButtons())) {
      co_await game->Tap(button->Bounds.Center());
      co_await DelayUnscaled(Seconds{0.4});
    } else {
      co_await NextFrame();
    }
  }
  co_await game->Tap(game->Sight().Find("Header/safe/strip/settings_place/face/settings")->Bounds.Center());
  co_await game->WaitFor("the side menu", [game] {
    const std::optional<driver::UiElement> close =
        game->Sight().Find("Drawer/menu/sheet/safe/page/top/close");
    return close && close->Tappable;
  });
  *menuOpened = true;
}

TEST(TouchScreen, TracesWordsAndOpensWhatIsTapped) {
  WindowedGame game;
  bool menuOpened = false;
  game.Play(PlayTheTutorialByTouch(&game, &menuOpened), Seconds{300});
  EXPECT_TRUE(menuOpened);
}

}  // namespace
}  // namespace lorvane
