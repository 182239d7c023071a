/*
 * Checks the definitions popup, which is opened either from the dictionary button or by pressing a
 * board cell, and which lists only words already found. Words are traced on the real board first,
 * since the popup's contents follow from them.
 */
#include <algorithm>

#include <fmt/format.h>

#include "support/scenarios/board.h"

namespace lorvane {
namespace {

using testing::HasSubstr;

class DefinitionsScenario : public ScenarioTest {
 protected:
  // The second level, whose words are NOW, OWN and WON.
  void Play() {
    StartAtHome();
    EnterLevel(*this);
  }

  void SetUp() override { PrepareProfile(1); }
};

TEST_F(DefinitionsScenario, TheDictionaryHoldsTheFoundWordsInOrderEvenAfterARestart) {
  Play();
  EXPECT_FALSE(Shows("dictionary"));
  // "NWO" is no word and the second "WON" is a repeat, so two entries remain. NOW comes first
  // although WON was found first.
  for (const char* word : {"WON", "NWO", "NOW", "WON"}) TraceWord(*this, word);
  Tap("dictionary");
  WaitForPopup("Definitions");
  Inspect("definitions");
  EXPECT_EQ(TextOf("heading/word"), "NOW");
  EXPECT_THAT(TextOf("text/definition"), HasSubstr("present"));
  EXPECT_FALSE(Shows("text/Source") || Shows("text/spinner"));
  EXPECT_TRUE(SavedProfile().IsObject());

  // The arrows stop at both ends instead of wrapping round.
  Tap("heading/previous");
  EXPECT_EQ(TextOf("heading/word"), "NOW");
  for (int taps = 0; taps < 2; ++taps) {
    Tap("heading/next");
    EXPECT_EQ(TextOf("heading/word"), "WON");
  }
  const Vec2 middle = Game().Element("text/definition").Bounds.Center();
  Game().Press(middle);
  // Dragging to the right goes back one word.
  Game().Move(middle + Vec2{120, 0});
  Game().Release();
  EXPECT_EQ(TextOf("heading/word"), "NOW");

  Quit();
  Play();
  Tap("dictionary");
  WaitForPopup("Definitions");
  Tap("heading/next");
  EXPECT_EQ(TextOf("heading/word"), "WON");
}

TEST_F(DefinitionsScenario, OnlyACellOfAFoundWordOpensItsDefinition) {
  Play();
  const auto words = Game().Level()->Words();
  // Cells are named by column and row: x 3, y 2 is "3_2".
  const auto press = [this](data::Cell cell) {
    Game().Press(Game().Element(fmt::format("{}_{}", cell.x, cell.y)).Bounds.Center());
    Game().Release();
    Wait(1s);
  };
  const auto won = std::ranges::find(words, "WON", &data::PuzzleData::Word::word);
  // Not found yet, so pressing its middle letter opens nothing.
  press(won->CellAt(1));
  EXPECT_THAT(Game().Popups(), testing::IsEmpty());

  TraceWord(*this, "WON");
  TraceWord(*this, "NOW");
  Wait(2s);
  press(won->CellAt(1));
  WaitForPopup("Definitions");
  EXPECT_EQ(TextOf("heading/word"), "WON");
}

}  // namespace
}  // namespace lorvane
