/*
 * Plays like someone who wants the next level: while no board takes input, it deals with the popup
 * in front or presses the likeliest button, then looks again. A test's handler gets the first say
 * on each popup, and GoOn acts when it declines. Loops are bounded by Patience, and a dead end
 * finishes in a short WaitFor whose exception describes the screen. Once a board is ready,
 * WinALevel traces its words until none is left.
 */
#include "support/scenarios/patient_player.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "support/scenarios/board.h"

namespace lorvane {
namespace {

constexpr Seconds ThinkingTime{0.5};
constexpr int Patience = 200;

// The ways forward, the most welcome first.
constexpr std::string_view WaysOn[] = {"collect", "continue", "ok",    "exits/next", "next_chapter",
                                       "accept",  "play",     "close", "cancel",     "later"};

// Every so often it tries something else, since a way on may only lead round in a circle.
void GoOn(ScenarioTest& test, int attempt) {
  driver::Driver& game = test.Game();
  const auto buttons = TappableButtons(test);
  // A view that is none of these three, with no popup over it, is one to leave: its buttons are
  // passed over in favour of Back.
  const bool isInPassing = game.Popups().empty() && game.View() != ViewEntityId::Home &&
                           game.View() != ViewEntityId::Game && game.View() != ViewEntityId::EndOfGame;
  const driver::UiElement* button = isInPassing ? nullptr : FindWayOn(buttons);
  // From attempt 55 on, every fifth attempt replaces the choice with a random button, even on a
  // view in passing. The attempt number is the generator's only input.
  if (attempt > Patience / 4 && attempt % 5 == 0 && !buttons.empty())
    button = &buttons[Random(attempt).Index(buttons.size())];

  // The button that would quit the game is never pressed, even when chosen at random; the attempt
  // falls through to the branches below.
  if (button && !button->Path.starts_with("Game/Quit")) {
    game.Press(button->Bounds.Center());
    game.Release();
  } else if (attempt % 10 == 8) {
    // Some popups close on a tap beside them.
    game.Press({2, 400});
    game.Release();
  } else if (isInPassing || !game.Popups().empty() || attempt % 40 == 39) {
    game.Back();
  }
  game.Wait(ThinkingTime);
}

// True if the handler took the popup in front.
bool MeetPopup(ScenarioTest& test, std::vector<std::string>& met, const PopupHandler& handle) {
  const auto popups = test.Game().Popups();
  if (popups.empty()) return false;
  // Noted on each look, so a popup that stays up for three attempts is listed three times.
  met.push_back(popups.back());
  return handle && handle(popups.back());
}

void GetToABoard(ScenarioTest& test, std::vector<std::string>& met, const PopupHandler& handle) {
  for (int attempt = 0; attempt < Patience; ++attempt) {
    if (CanTrace(test)) return;
    // A popup that the handler took uses up an attempt but no ThinkingTime, so the handler has to
    // move the game on itself.
    if (MeetPopup(test, met, handle)) continue;
    GoOn(test, attempt);
  }
  test.WaitFor("a way to a level", [&] { return CanTrace(test); }, 1s);
}

}  // namespace

// The names are the outer loop, so a "collect" at the end of the list beats a "close" at its
// start. The result points into the vector passed in and must not outlive it.
const driver::UiElement* FindWayOn(const std::vector<driver::UiElement>& buttons) {
  for (const std::string_view name : WaysOn) {
    const auto button =
        std::ranges::find_if(buttons, [&](const auto& element) { return element.Matches(name); });
    if (button != buttons.end()) return &*button;
  }
  return nullptr;
}

std::vector<driver::UiElement> TappableButtons(ScenarioTest& test) {
  auto elements = test.Game().Ui();
  std::erase_if(elements, [](const driver::UiElement& element) {
    return !element.Tappable || !element.Object->Get<Button>();
  });
  return elements;
}

bool CanTrace(ScenarioTest& test) {
  if (test.Game().View() != ViewEntityId::Game || !test.Game().Popups().empty()) return false;
  const auto tile = test.Game().Find("ring/tile_0");
  // A solved level can still be in view, so there must also be words left to find.
  return tile && tile->Tappable && !WordsToFind(test).empty();
}

void GetToABoard(ScenarioTest& test, const PopupHandler& handle) {
  std::vector<std::string> met;
  GetToABoard(test, met, handle);
}

void GetPastPopups(ScenarioTest& test, const PopupHandler& handle) {
  std::vector<std::string> met;
  for (int attempt = 0; attempt < Patience; ++attempt) {
    // Waits before the first look, so that a popup about to open is not missed.
    test.Game().Wait(ThinkingTime);
    if (test.Game().Popups().empty()) return;
    if (!MeetPopup(test, met, handle)) GoOn(test, attempt);
  }
  test.WaitFor("the popups to end", [&] { return test.Game().Popups().empty(); }, 1s);
}

std::vector<std::string> WinALevel(ScenarioTest& test, const PopupHandler& handle) {
  std::vector<std::string> met;
  // A tutorial takes only the word that it shows.
  for (int trace = 0; trace < Patience; ++trace) {
    GetToABoard(test, met, handle);
    const auto words = WordsToFind(test);
    // GetToABoard returns only with words left, so the divisor is not zero. A refused word gives
    // way to the next: with three words left, trace 4 takes index 1 and trace 5 index 2.
    test.Game().Trace(words[trace % words.size()]);
    if (WordsToFind(test).empty()) return met;
  }
  throw std::runtime_error("The board does not take its words");
}

}  // namespace lorvane
