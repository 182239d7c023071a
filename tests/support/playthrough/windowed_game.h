// The game as a player has it: in a real window on a display of the test's own, on the real clock, from an
// empty data folder. A script plays it with the X server's pointer, moved by xdotool, or with touches put in
// SDL's queue as a touch screen's would be. It reads the screen as the driver does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "desktop/game.h"
#include "desktop/window/window.h"
#include "driver/game_sight.h"
#include "engine/core/clock.h"
#include "engine/core/task.h"
#include "support/desktop/virtual_display.h"
#include "support/foundation/temporary_folder.h"

namespace lorvane {

class WindowedGame {
 public:
  explicit WindowedGame(VirtualDisplay::Density density = VirtualDisplay::Density::Plain,
                        std::optional<Vec2i> size = {});
  ~WindowedGame();

  // Runs frames until the script ends, and quits. A script that throws or outlasts the limit fails the test.
  void Play(Task<> script, Seconds limit);

  driver::GameSight Sight() { return driver::GameSight(game_->GetHost()); }
  Host& GetHost() { return game_->GetHost(); }
  desktop::Window& GetWindow() { return window_; }
  // In pixels.
  Vec2i Size() { return GetHost().GetStage().GetScreen().PixelSize(); }
  VirtualDisplay& Display() { return display_; }

  // What plays: the X server's pointer, or a finger on a touch screen.
  enum class Hand { Pointer, Finger };

  // Points are the game's pixels from the top left. Each ends once the game has heard the whole gesture.
  Task<> Tap(Vec2 point, Hand hand);
  // Once it can be tapped and has kept still for a frame, as a player waits for a button to settle.
  Task<> Tap(std::string pathTail, Hand hand);

  // Traces the words of every board and takes the way on from every other screen, until the board of the
  // level, counted from 0, can be traced. Throws if nothing can be done for a long while.
  Task<> PlayToLevel(int level, Hand hand);
  // Those whose last word was traced here, in order.
  const std::vector<int>& LevelsWon() const { return levelsWon_; }

  // Waits until the condition holds, and throws, saying what shows, if it does not within the limit.
  Task<> WaitFor(std::string what, Callback<bool()> condition, Seconds limit = Seconds{60});
  // The view, the popups and the buttons that a tap would reach.
  std::string Describe();

  std::vector<driver::UiElement> TappableButtons();
  // The button that a player would take to go on, if any.
  std::optional<driver::UiElement> WayOn();
  std::vector<std::string> WordsToFind();
  // The board shows, with words left to find, and takes a trace.
  bool CanTrace();
  // Counted from 0; -1 before the first.
  int LevelShown();

 private:
  // Sends xdotool's commands, with WINDOW standing for the window that the pointer moves over.
  void Pointer(const std::string& commands);
  Task<> PointerAt(std::vector<Vec2> points);
  Task<> FingerAt(std::vector<Vec2> points);
  std::vector<Vec2> TilePoints(const std::string& word);
  bool IsPointerAt(Vec2 point);

  VirtualDisplay display_;
  TemporaryFolder data_;
  desktop::Window window_;
  SystemClock clock_;
  std::unique_ptr<desktop::Game> game_;
  std::string pointerWindow_;
  int lifts_ = 0;
  std::vector<int> levelsWon_;
  CompositeDisposable subscriptions_;
};

}  // namespace lorvane
