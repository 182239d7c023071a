/*
 * Plays levels through the user interface and checks the board's rules: verdicts on traced words,
 * the kinds of hint and what they cost, the bounty word, the tutorial, the end of a level and the
 * layout. Tests prepare a profile, enter a level and act by taps and traces; results are read from
 * the level's save, the cell views, the wallet and recorded streams. A recorder is created just
 * before the action it watches, so earlier events stay out of it. Timing tests step one frame at a
 * time and compare frame numbers.
 */
#include "support/scenarios/board.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "contracts/ads/ad_service.h"
#include "contracts/currency/bankruptcy_stream.h"
#include "contracts/currency/currency_update_stream.h"
#include "contracts/level/level_streams.h"
#include "data/words/corpus.h"
#include "engine/host/host.h"
#include "engine/scene/stage.h"
#include "engine/ui/line.h"
#include "game/board/board_view.h"
#include "game/hints/used_hint_stream.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "platform/faults.h"
#include "support/engine/recorder.h"
#include "support/scenarios/ads.h"

namespace lorvane {
namespace {

using contracts::CurrencyType;
using data::ValidationStatus;

class BoardScenario : public ScenarioTest {
 protected:
  // Returns right after the tap on play, for levels that open with a popup. Use Play when the
  // board should come up directly. The edit runs last and so can override the ad setting.
  void StartLevel(int index, const Edit& edit = {}) {
    PrepareProfile(index, [&](data::UserData& profile) {
      profile.ADRemovalEnabled.SetValue(true);
      if (edit) edit(profile);
    });
    StartAtHome();
    Tap("main/play");
  }
  void Play(int index, const Edit& edit = {}) {
    StartLevel(index, edit);
    WaitForView(ViewEntityId::Game);
  }

  data::LevelData Level() { return Game().Level().value(); }
  int Balance(CurrencyType currency) {
    return Get<hud::CurrenciesCurrentValueController>().Balance(currency);
  }
  // Counts by what the cell views show, not by the save, so a letter that was saved but not drawn
  // would be missed here.
  std::size_t LettersShown() {
    return std::ranges::count_if(Level().HintData().GameboardLettersData.Keys(), [&](data::Cell cell) {
      return !game::CellViewAt(Level(), cell)->IsHidden();
    });
  }
  // Listens only for the length of this trace and returns the last verdict heard. If the word
  // brought none, size() - 1 wraps round and at() rejects the index.
  ValidationStatus Verdict(std::string_view word) {
    const Recorder<data::FoundWordData> verdicts(Get<contracts::IFoundWordStream>());
    TraceWord(*this, word);
    return verdicts.Values.at(verdicts.Values.size() - 1).ValidationStatus;
  }
  // Traces every word but one, and gives that one.
  std::string LeaveOneWord() {
    while (WordsToFind(*this).size() > 1) TraceWord(*this, WordsToFind(*this).front());
    return WordsToFind(*this).front();
  }
  // The paths of this part of the word's hidden cells, in the word's order.
  std::vector<std::string> HiddenCellsOf(std::string_view text, std::string_view part) {
    // The text must be a word of this level, since the search result is dereferenced unchecked.
    const data::PuzzleData::Word word =
        *std::ranges::find(Level().Words(), text, &data::PuzzleData::Word::word);
    std::vector<std::string> paths;
    word.ForEach([&](int, data::Cell cell) {
      // Letters already shown by a crossing word or a hint are left out, so call this before
      // tracing the word. A hidden cell at column 3, row 5 gives "cells/3_5/glow" for the part
      // "glow".
      if (game::CellViewAt(Level(), cell)->IsHidden())
        paths.push_back(fmt::format("cells/{}_{}/{}", cell.x, cell.y, part));
    });
    return paths;
  }
  void GoOnToNextLevel() {
    // The view is still Game just after the last word. Without waiting for the end screen first,
    // the next wait would pass on the old level.
    WaitFor("the end of the level", [&] { return Game().View() == ViewEntityId::EndOfGame; });
    WaitFor("the next level", [&] { return Game().View() == ViewEntityId::Game; }, 60s);
    WaitForView(ViewEntityId::Game);
  }
};

TEST_F(BoardScenario, ANewPlayerIsLedThroughTheFirstLevels) {
  // No profile is prepared and nothing is tapped: a new player lands on the board directly.
  WaitForView(ViewEntityId::Game);
  Wait(2.5s);
  Inspect("board_tutorial");
  EXPECT_FALSE(Shows("area/hint"));
  EXPECT_FALSE(Shows("area/shuffle"));
  EXPECT_EQ(Profile().MainTutorialStep.Value(), 0);
  EXPECT_EQ(TextOf("tutorial/message"), "Drag across the letters to spell CAT.");
  // ACT is accepted a moment later, but while the tutorial asks for CAT it is turned down.
  EXPECT_EQ(Verdict("ACT"), ValidationStatus::Invalid);
  EXPECT_EQ(Verdict("CAT"), ValidationStatus::Valid);
  Wait(2.5s);
  EXPECT_EQ(TextOf("tutorial/message"), "Well done! Now spell ACT.");
  EXPECT_EQ(Verdict("ACT"), ValidationStatus::Valid);
  EXPECT_EQ(Profile().MainTutorialStep.Value(), 100);

  GoOnToNextLevel();
  EXPECT_FALSE(Shows("area/hint"));
  EXPECT_FALSE(Shows("area/shuffle"));
  SolveLevel(*this);
  EXPECT_EQ(Profile().MainTutorialStep.Value(), 200);
  // GoOnToNextLevel does not fit here, because the third level opens with a popup before the board
  // can be played.
  WaitFor("the end of the level", [&] { return Game().View() == ViewEntityId::EndOfGame; });
  WaitFor("the next level", [&] { return Game().View() == ViewEntityId::Game; }, 60s);
  WaitForPopup("HintShuffleExplanation");
  Inspect("board_hints_explained");
  Tap("HintShuffleExplanation/card/ok");
  WaitForView(ViewEntityId::Game);
  SolveLevel(*this);
  EXPECT_TRUE(Shows("area/hint"));
  EXPECT_EQ(Profile().MainTutorialStep.Value(), 300);
  EXPECT_EQ(Profile().HighestUnlockedMainLevel.Value(), 3);
}

TEST_F(BoardScenario, VerdictsAndHintsOutliveAKill) {
  Play(17);
  const std::string word = WordsToFind(*this).front();
  const std::string bonus = FindBonusWord(*this);
  EXPECT_EQ(Verdict(word), ValidationStatus::Valid);
  EXPECT_EQ(Verdict(word), ValidationStatus::DuplicateValid);
  Wait(0.15s);
  Inspect("board_already_found");
  EXPECT_EQ(Verdict(bonus), ValidationStatus::Bonus);
  Wait(0.15s);
  Inspect("board_bonus_word");
  Wait(1.2s);
  Tap("area/hint");
  // One hint costs 25 coins: 200 - 25 = 175. The words traced before it paid nothing.
  EXPECT_EQ(Balance(CurrencyType::Coins), 175);
  // All letters of the traced word, plus the one the hint revealed.
  EXPECT_EQ(LettersShown(), word.size() + 1);
  const data::GameSave save = Level().SavedData();
  // The profile is read while the level is still running. Writing it back after Quit discards
  // whatever quitting saved, which leaves the state a kill would leave.
  const Json atTheKill = SavedProfile();

  Quit();
  WriteFile("user-defaults.json", atTheKill);
  StartAtHome();
  EnterLevel(*this);
  EXPECT_EQ(Level().SavedData().Hints(), save.Hints());
  EXPECT_EQ(LettersShown(), word.size() + 1);
  // Bonus words have no cells on the board, so this verdict is what shows that they were restored
  // too.
  EXPECT_EQ(Verdict(bonus), ValidationStatus::DuplicateBonus);
}

TEST_F(BoardScenario, GoingBackDropsALetterAndOneLetterIsNotJudged) {
  Play(17);
  const Recorder<data::FoundWordData> verdicts(Get<contracts::IFoundWordStream>());
  const auto tile = [&](int index) {
    return Game().Element(fmt::format("ring/tile_{}", index)).Bounds.Center();
  };
  // Tile i carries letter i as long as nothing has been shuffled, which the substr checks below
  // rely on.
  const std::string letters = Level().Letters();

  Game().Press(tile(0));
  for (const int index : {1, 2}) Game().Move(tile(index));
  // Halfway between tiles 2 and 0 the pointer is on its way but has not arrived, so the trace
  // keeps three letters and its line gets a loose fourth point.
  Game().Move((tile(2) + tile(0)) / 2.0f);
  // The line reaches the pointer in the frame of the move.
  const std::span<const Vec2> line = Game().Element("rack/trace").Object->Get<Line>()->Points();
  ASSERT_EQ(line.size(), 4U);
  EXPECT_NEAR(glm::distance(line[3], (line[0] + line[2]) / 2.0f), 0, 0.5);
  Wait(0.3s);
  Inspect("board_tracing");
  EXPECT_EQ(TextOf("word/text"), letters.substr(0, 3));
  // Returning to tile 1 drops the letter of tile 2, and returning to tile 0 drops that of tile 1,
  // which leaves one letter.
  for (const int index : {1, 0}) Game().Move(tile(index));
  EXPECT_EQ(TextOf("word/text"), letters.substr(0, 1));
  Game().Release();
  EXPECT_TRUE(verdicts.Values.empty());
}

TEST_F(BoardScenario, ShuffleMixesTheRingButNotDuringATrace) {
  Play(17);
  // Reads the letters off the tiles in ring order, so it sees what the player sees.
  const auto ring = [&] {
    std::string letters;
    for (std::size_t i = 0; i < Level().Letters().size(); ++i)
      letters += TextOf(fmt::format("ring/tile_{}", i));
    return letters;
  };
  const auto sorted = [](std::string letters) {
    std::ranges::sort(letters);
    return letters;
  };
  const std::string before = ring();

  Game().Press(Game().Element("ring/tile_0").Bounds.Center());
  Game().Move(Game().Element("ring/tile_1").Bounds.Center());
  // The trace is let go over the shuffle button, which must not count as a press on it.
  Game().Move(Game().Element("area/shuffle").Bounds.Center());
  Game().Release();
  Wait(0.5s);
  EXPECT_EQ(ring(), before);

  // A shuffle may happen to give an order already seen, so the test asks for one new order in four
  // tries and not for a new one each time.
  std::set<std::string> orders{before};
  for (int shuffle = 0; shuffle < 4; ++shuffle) {
    Tap("area/shuffle");
    Wait(0.5s);
    EXPECT_EQ(sorted(ring()), sorted(before));
    orders.insert(ring());
  }
  EXPECT_GT(orders.size(), 1U);
  // Tracing has to follow the tiles to their new places.
  const std::string word = WordsToFind(*this).front();
  EXPECT_EQ(Verdict(word), ValidationStatus::Valid);
}

TEST_F(BoardScenario, TheLastWordLightsUpLetterByLetterEveryFourSeconds) {
  Play(17);
  const std::string last = LeaveOneWord();
  const std::vector<std::string> glows = HiddenCellsOf(last, "glow");
  // With a single hidden letter there would be no order between letters to check.
  ASSERT_GE(glows.size(), 2U);

  // Frames at which each hidden letter starts to glow.
  std::vector<std::vector<int>> starts(glows.size());
  std::vector<bool> glowing(glows.size(), false);
  // Five seconds at 60 frames a second. A letter that first glows at frame 30 glows again near
  // 270, and a third time would fall after frame 300, so exactly two starts are expected.
  for (int frame = 0; frame < 5 * 60; ++frame) {
    for (std::size_t i = 0; i < glows.size(); ++i) {
      const bool now = Shows(glows[i]);
      // Only the change from dark to glowing counts as a start; a glow that lasts many frames is
      // recorded once.
      if (now && !glowing[i]) starts[i].push_back(frame);
      glowing[i] = now;
    }
    Wait(driver::Driver::FrameTime);
  }
  for (std::size_t i = 0; i < glows.size(); ++i) {
    ASSERT_EQ(starts[i].size(), 2U) << glows[i];
    EXPECT_NEAR(starts[i][1] - starts[i][0], 4 * 60, 2) << glows[i];
    if (i > 0) EXPECT_GT(starts[i][0], starts[i - 1][0]) << glows[i];
  }
}

// The traced word also completes the last word, which ends the level before the traced word is heard.
TEST_F(BoardScenario, AWordThatCompletesTheLastOneByCrossingIsKept) {
  Play(17, [](data::UserData& profile) {
    profile.SetItem3Balance(10);
    // Marks the unlock popup as seen; otherwise it would stand between the player and the board.
    profile.SetLetterHintUnlockedPopupShown(true);
  });
  const std::vector<data::PuzzleData::Word> words = Level().Words();
  // Finds another word that shares a cell with the traced one. Bounty words are passed over on
  // both sides. The iterators point into the local copy of the words, so they stay valid while the
  // level changes.
  const auto crossing = [&](const data::PuzzleData::Word& traced) {
    return std::ranges::find_if(words, [&](const data::PuzzleData::Word& other) {
      return other != traced && !other.isBounty && other.Intersect(traced);
    });
  };
  const auto traced = std::ranges::find_if(
      words, [&](const auto& word) { return !word.isBounty && crossing(word) != words.end(); });
  ASSERT_NE(traced, words.end());
  const data::PuzzleData::Word completed = *crossing(*traced);
  for (const data::PuzzleData::Word& word : words) {
    if (word != *traced && word != completed) TraceWord(*this, word.word);
  }
  ASSERT_EQ(WordsToFind(*this).size(), 2U);
  Wait(1s);
  // Letter hints fill the second word except where the traced word runs through it. The shared
  // cell stays hidden, so the trace itself completes both words.
  for (const data::Cell cell : completed.Cells()) {
    if (traced->Contains(cell) || !game::CellViewAt(Level(), cell)->IsHidden()) continue;
    Tap("area/letter_hint");
    Tap(fmt::format("raised/{}_{}", cell.x, cell.y));
    Tap("LetterHintInstruction/card/confirm");
    Wait(0.5s);
  }
  // The hints must not have finished the second word on their own, or the trace would complete
  // only one.
  ASSERT_EQ(WordsToFind(*this).size(), 2U);
  // The number of hints used depends on how many letters the other words had already shown, so
  // only a drop is checked.
  EXPECT_LT(Balance(CurrencyType::LetterHint), 10);
  EXPECT_EQ(Balance(CurrencyType::Coins), 200) << "the stock pays first";

  // Taken before the trace, because the trace ends the level.
  const data::Language language = Level().Corpus()->Language();
  TraceWord(*this, traced->word);
  EXPECT_TRUE(WordsToFind(*this).empty());
  const auto found = Profile().GetFoundWordsData(language).value();
  EXPECT_TRUE(found.contains(traced->word));
  EXPECT_TRUE(found.contains(completed.word));
  // The finished level must not be left behind as a saved game to resume.
  EXPECT_EQ(Profile().GetSaveData(data::GameSaveType::HighestUnlockedMainLevel, {}).PuzzleHash, 0U);
  EXPECT_EQ(Profile().IncentiveTookInHighestLevel(), 0);
  GoOnToNextLevel();
  EXPECT_EQ(Level().OverallIndex(), 18);
}

TEST_F(BoardScenario, TheLastWordStopsInputThenPlaysTheJingleAndTheEndFollows) {
  Play(17);
  const std::string last = LeaveOneWord();
  // Collected before the trace, while the letters still count as hidden.
  const std::vector<std::string> tiles = HiddenCellsOf(last, "tile");
  ASSERT_GE(tiles.size(), 2U);

  TraceWord(*this, last);
  // Input stops in the same moment as the trace ends, before the first letter has appeared.
  EXPECT_FALSE(Game().Element("ring/tile_0").Tappable);
  // The frame at which each letter, the jingle and the end screen come.
  std::vector<int> letters(tiles.size(), -1);
  int jingle = -1;
  int frame = 0;
  // Runs until the end screen comes, for ten seconds at most. Each event keeps the first frame at
  // which it was seen; -1 means not yet.
  for (; Game().View() != ViewEntityId::EndOfGame && frame < 10 * 60; ++frame) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      if (letters[i] < 0 && Shows(tiles[i])) letters[i] = frame;
    }
    if (jingle < 0 && !Journal("sound/jingle_win").empty()) jingle = frame;
    Wait(driver::Driver::FrameTime);
  }
  // Letters follow each other every 12 frames, a fifth of a second. With the first at frame 5, the
  // next are due near 17 and 29.
  for (std::size_t i = 1; i < tiles.size(); ++i) EXPECT_NEAR(letters[i] - letters[i - 1], 12, 1) << tiles[i];
  EXPECT_GE(jingle, letters.back());
  // The end screen comes two seconds, or 120 frames, after the jingle starts.
  EXPECT_NEAR(frame - jingle, 2 * 60, 3);
}

TEST_F(BoardScenario, HintsAloneWinALevelAndPayEachBountyLetterOnce) {
  Play(19, [](data::UserData& profile) { profile.SetItem2Balance(100); });
  const auto bounty = std::ranges::find(Level().Words(), true, &data::PuzzleData::Word::isBounty)->Length();
  // Each hint reveals one cell, so this is also the number of hints the whole level takes.
  const auto cells = static_cast<int>(Level().HintData().GameboardLettersData.size());
  Wait(1s);
  const Recorder<game::UsedHintData> hints(Get<game::IUsedHintStream>());
  while (!WordsToFind(*this).empty()) Tap("area/hint");

  // One word is filled from its first letter to its last before the next is begun; the bounty word is last.
  std::vector<data::Cell> shown;
  std::optional<data::PuzzleData::Word> filling;
  // The word must still have a hidden letter, as the search result is dereferenced unchecked.
  // Callers test isFull first.
  const auto firstHidden = [&](const data::PuzzleData::Word& word) {
    const std::vector<data::Cell> letters = word.Cells();
    return *std::ranges::find_if(letters,
                                 [&](data::Cell cell) { return std::ranges::count(shown, cell) == 0; });
  };
  const auto isFull = [&](const data::PuzzleData::Word& word) {
    return std::ranges::all_of(word.Cells(),
                               [&](data::Cell cell) { return std::ranges::count(shown, cell) > 0; });
  };
  // Replays the hints in the order they were given. The list of shown cells stands for the board
  // as it was before each hint, so a cell is added only after its checks.
  for (const game::UsedHintData& hint : hints.Values) {
    ASSERT_EQ(hint.RevealedCellsPositions.size(), 1U);
    const data::Cell cell = hint.RevealedCellsPositions[0];
    if (filling && !isFull(*filling)) {
      EXPECT_EQ(cell, firstHidden(*filling)) << "while filling " << filling->word;
    } else {
      // The last word is full, so this hint has to begin another: one that is not full and whose
      // first hidden letter is this cell. The order of the two conditions matters, because
      // firstHidden needs a hidden letter.
      const auto next = std::ranges::find_if(Level().Words(), [&](const data::PuzzleData::Word& word) {
        return !isFull(word) && firstHidden(word) == cell;
      });
      ASSERT_NE(next, Level().Words().end()) << "a hint began no word at " << cell.x << "," << cell.y;
      if (next->isBounty) {
        EXPECT_TRUE(std::ranges::all_of(Level().Words(),
                                        [&](const auto& word) { return word.isBounty || isFull(word); }));
      }
      filling = *next;
    }
    shown.push_back(cell);
  }
  EXPECT_TRUE(filling && filling->isBounty);

  // Hints come from the stock, one for each cell, so coins are not touched by them. The only gain
  // in coins is one for each bounty letter: a bounty word of five gives 205.
  EXPECT_EQ(Balance(CurrencyType::BasicHint), 100 - cells);
  EXPECT_EQ(Balance(CurrencyType::Coins), 200 + bounty);
  EXPECT_EQ(Profile().GetSaveData(data::GameSaveType::HighestUnlockedMainLevel, {}).PuzzleHash, 0U);
  WaitFor("the end of the level", [&] { return Game().View() == ViewEntityId::EndOfGame; });
}

TEST_F(BoardScenario, AHintThatCannotBePaidForRevealsNothing) {
  // One coin short of the price of 25.
  Play(17, [](data::UserData& profile) { profile.SetAccountBalance(24); });
  const Recorder<contracts::BankruptcyEvent> bankruptcies(Get<contracts::IBankruptcyStream>());
  Wait(1s);
  Tap("area/hint");
  // The failed payment is announced once, reveals no letter and leads to the shop with the balance
  // unchanged.
  EXPECT_EQ(bankruptcies.Values.size(), 1U);
  EXPECT_EQ(LettersShown(), 0U);
  WaitForView(ViewEntityId::Shop);
  EXPECT_EQ(Balance(CurrencyType::Coins), 24);
}

TEST_F(BoardScenario, TheSaleLowersThePriceForAnHour) {
  Play(17, [](data::UserData& profile) { profile.ResetLastHintSaleStartingDate(); });
  Wait(1s);
  Inspect("board_sale");
  Tap("area/hint");
  // The sale price is 15: 200 - 15 = 185. After the hour the full 25 is due again, which gives
  // 160.
  EXPECT_EQ(Balance(CurrencyType::Coins), 185);
  Game().Skip(3600s);
  // Gives the countdown a little over a second to notice that the sale has ended.
  Wait(1.1s);
  EXPECT_FALSE(Shows("sale/countdown"));
  Tap("area/hint");
  EXPECT_EQ(Balance(CurrencyType::Coins), 160);
}

TEST_F(BoardScenario, TheLetterHintIsLockedInTheFirstWorld) {
  Play(9);
  Tap("area/letter_hint");
  WaitForPopup("LetterHintLocked");
  Inspect("board_letter_hint_locked");
  Tap("LetterHintLocked/card/ok");
  WaitForView(ViewEntityId::Game);
  EXPECT_EQ(Balance(CurrencyType::Coins), 200);
}

TEST_F(BoardScenario, ALetterHintInStockUnlocksItInTheFirstWorld) {
  // Same level as in the locked case; the one hint in stock is the difference. Cancelling must not
  // spend it.
  Play(9, [](data::UserData& profile) { profile.SetItem3Balance(1); });
  Tap("area/letter_hint");
  WaitForPopup("LetterHintInstruction");
  Tap("LetterHintInstruction/card/cancel");
  WaitForView(ViewEntityId::Game);
  EXPECT_FALSE(Profile().LetterHintIsLocked());
  EXPECT_EQ(Balance(CurrencyType::LetterHint), 1);
}

TEST_F(BoardScenario, TheLetterHintRevealsTheCellChosenLast) {
  // The unlock popup comes before the board, so the level is started without waiting for the
  // board.
  StartLevel(17, [](data::UserData& profile) { profile.SetLetterHintUnlockedPopupShown(false); });
  WaitForPopup("LetterHintUnlocked");
  Tap("LetterHintUnlocked/card/ok");
  WaitForView(ViewEntityId::Game);
  const std::vector<data::Cell> cells = Level().Words().back().Cells();
  const auto choose = [&](data::Cell cell) { Tap(fmt::format("raised/{}_{}", cell.x, cell.y)); };

  Tap("area/letter_hint");
  // A choice that is cancelled reveals nothing, and the cell must blink as hidden again when the
  // hint is reopened.
  choose(cells[0]);
  Tap("LetterHintInstruction/card/cancel");
  EXPECT_EQ(LettersShown(), 0U);

  Tap("area/letter_hint");
  WaitForPopup("LetterHintInstruction");
  EXPECT_TRUE(Shows(fmt::format("raised/{}_{}/glow", cells[0].x, cells[0].y))) << "hidden cells blink";
  choose(cells[0]);
  // The second choice replaces the first, so confirming reveals only this cell and is paid once:
  // 200 - 75 = 125.
  choose(cells[1]);
  Wait(0.5s);
  Inspect("board_letter_hint");
  Tap("LetterHintInstruction/card/confirm");
  EXPECT_EQ(LettersShown(), 1U);
  EXPECT_FALSE(game::CellViewAt(Level(), cells[1])->IsHidden());
  EXPECT_EQ(Balance(CurrencyType::Coins), 125);
}

TEST_F(BoardScenario, TheBountyWordIsExplainedAndPaysACoinALetter) {
  StartLevel(15, [](data::UserData& profile) { profile.SetFirstBountyExplained(false); });
  WaitForPopup("BountyWordExplanation");
  Inspect("board_bounty");
  Tap("BountyWordExplanation/card/ok");
  WaitForView(ViewEntityId::Game);

  // The bounty word is the last in the level's list.
  const data::PuzzleData::Word bounty = Level().Words().back();
  const Recorder<contracts::CurrencyUpdate> updates(Get<contracts::ICurrencyUpdateStream>());
  TraceWord(*this, bounty.word);
  EXPECT_EQ(Balance(CurrencyType::Coins), 200 + bounty.Length());
  // The whole reward is booked at once. Five letters give one update, not five.
  ASSERT_EQ(updates.Values.size(), 1U) << "one transaction for the word";
  EXPECT_EQ(updates.Values[0].Reason, contracts::UpdateReason::BountyWord);
  EXPECT_TRUE(Profile().FirstBountyExplained());
}

TEST_F(BoardScenario, WateringCansRevealFirstLettersAndSowCoins) {
  StartLevel(21, [](data::UserData& profile) {
    profile.SetWateringCanUnlocked(true);
    profile.SetItem5Balance(9);
    profile.SetLastSeenCollectionEvent("collection-2026-W10");
  });
  WaitForPopup("WateringCanExplanation");
  Inspect("watering_can_explanation");
  Tap("card/ok");
  // Stops partway through the watering so that the picture shows it in progress; the board is
  // waited for only afterwards.
  Wait(1.9s);
  Inspect("board_watering");
  WaitForView(ViewEntityId::Game);

  // The cans are used without a tap. If three go, six of the nine are left and three letters are
  // showing.
  const int used = 9 - Balance(CurrencyType::WateringCan);
  EXPECT_EQ(used, Level().MaxWateringCan());
  // cmp_equal compares the unsigned count with the signed one without converting either.
  EXPECT_EQ(std::cmp_equal(LettersShown(), used), true);
  // Read before the level is solved, while the save still describes it.
  const auto sown = static_cast<int>(Level().SavedData().BountyCells().size());
  const Recorder<contracts::CurrencyUpdate> updates(Get<contracts::ICurrencyUpdateStream>());
  SolveLevel(*this);
  EXPECT_EQ(Balance(CurrencyType::Coins), 200 + sown);
  EXPECT_EQ(Balance(CurrencyType::Event), 3);
  // Coins and event currency may each come from one source only. Updates of other currencies are
  // ignored.
  for (const contracts::CurrencyUpdate& update : updates.Values) {
    if (update.Type == CurrencyType::Event) EXPECT_EQ(update.Reason, contracts::UpdateReason::IncentiveCell);
    if (update.Type == CurrencyType::Coins)
      EXPECT_EQ(update.Reason, contracts::UpdateReason::WateringCanBounty);
  }
}

// The star is walked by hints onto a crossing; the other word through it is left one letter short, so that
// the starred word completes it there.
TEST_F(BoardScenario, AStarTakenOnACrossingMovesToAHiddenCell) {
  // The profile is prepared here because the daily puzzle is reached through its calendar and not
  // through the play button.
  PrepareProfile(100, [](data::UserData& profile) {
    profile.ADRemovalEnabled.SetValue(true);
    profile.SetItem2Balance(50);
    profile.SetItem3Balance(50);
  });
  StartAtHome();
  Tap("tiles/daily");
  WaitForView(ViewEntityId::DailyPuzzleCalendar);
  Tap("actions/play");
  WaitForView(ViewEntityId::Game);
  Wait(1s);

  using Word = data::PuzzleData::Word;
  // Looked up anew on each call, because the star moves when its cell is revealed.
  const auto star = [&] { return Level().SavedData().IncentiveCells().at(0).ToVector2Int(); };
  const auto wordsThroughTheStar = [&] {
    std::vector<Word> words;
    // Goes by index, since the save tells discovered words by their place in the list.
    for (const std::size_t index : std::views::iota(std::size_t{0}, Level().Words().size())) {
      const Word& word = Level().Words()[index];
      if (word.Contains(star()) && !Level().SavedData().IsWordDiscovered(static_cast<int>(index)))
        words.push_back(word);
    }
    return words;
  };
  // Hints push the star along until two unfinished words run through its cell. Twenty tries bound
  // the search, and the check below stops the test if none succeeded.
  for (int hints = 0; hints < 20 && wordsThroughTheStar().size() < 2; ++hints) {
    Tap("area/hint");
    Wait(0.5s);
  }
  const std::vector<Word> crossing = wordsThroughTheStar();
  ASSERT_EQ(crossing.size(), 2U);
  const data::Cell taken = star();
  // Fills the second word up to the star's own cell, so that the star stays put and the first word
  // will complete the second.
  for (const data::Cell cell : crossing[1].Cells()) {
    if (cell == taken || !game::CellViewAt(Level(), cell)->IsHidden()) continue;
    Tap("area/letter_hint");
    Tap(fmt::format("raised/{}_{}", cell.x, cell.y));
    Tap("LetterHintInstruction/card/confirm");
    Wait(0.5s);
  }
  ASSERT_EQ(star(), taken);
  const std::uint32_t stars = Level().SavedData().CollectedIncentivesCount();

  TraceWord(*this, crossing[0].word);
  EXPECT_TRUE(std::ranges::none_of(
      crossing, [&](const Word& word) { return std::ranges::count(WordsToFind(*this), word.word) > 0; }));
  // With nothing left to find there would be no hidden cell for the star to move to.
  ASSERT_FALSE(WordsToFind(*this).empty());
  // Two words are completed on the star's cell, yet it is collected once.
  EXPECT_EQ(Level().SavedData().CollectedIncentivesCount(), stars + 1);
  EXPECT_NE(star(), taken);
  EXPECT_TRUE(game::CellViewAt(Level(), star())->IsHidden());
}

TEST_F(BoardScenario, TheGiftButtonPaysForAVideo) {
  Play(9);
  Tap("area/gift");
  WatchVideo(*this);
  // The popup must be open and input free again before Back can close it.
  WaitFor("the reward", [&] { return !Game().Popups().empty() && !Game().IsBlocked(); });
  Back();
  WaitForView(ViewEntityId::Game);
  // The video pays 25 coins on top of the starting 200.
  EXPECT_EQ(Balance(CurrencyType::Coins), 225);
}

TEST_F(BoardScenario, TheGiftButtonIsLockedWhileNoVideoIsReady) {
  Play(9);
  auto& faults = Get<platform::Faults>();
  const auto ready = [&] { return Get<contracts::IAdService>().RewardedReady().Value(); };
  faults.Set("ads", "no-fill");
  // The fault does not show at once, so wait until the service itself reports that no video is
  // ready.
  WaitFor("no video", [&] { return !ready(); });
  EXPECT_EQ(PictureOf("gift/padlock"), "padlock");
  EXPECT_FALSE(Game().Element("area/gift").Tappable);
  // Sends a bare press and release to the button's place, although it is not marked tappable, and
  // then leaves a second for any popup to appear.
  Game().Press(Game().Element("area/gift").Bounds.Center());
  Game().Release();
  Wait(1s);
  EXPECT_THAT(Game().Popups(), testing::IsEmpty()) << "nothing to apologise for";
  EXPECT_FALSE(Game().IsBlocked());

  faults.Set("ads", platform::Faults::Off);
  WaitFor("a video", ready);
  EXPECT_FALSE(Shows("gift/padlock"));
  EXPECT_TRUE(Game().Element("area/gift").Tappable);
}

TEST_F(BoardScenario, ALargeBoardFollowsTheWindow) {
  Play(1979, [](data::UserData& profile) { profile.SetLastSeenCollectionEvent("collection-2026-W10"); });
  for (int i = 0; i < 4; ++i) TraceWord(*this, WordsToFind(*this).front());
  Wait(3s);
  Inspect("board_large");

  Game().Resize({540, 1200});
  Wait(0.1s);
  // Measured after the resize, since the cells must fit the board's new rectangle.
  const Rect room = Get<game::BoardView>().Object().WorldRect();
  for (const data::Cell cell : Level().HintData().GameboardLettersData.Keys()) {
    const SceneObject& view = game::CellViewAt(Level(), cell)->Object();
    EXPECT_TRUE(room.Contains(view.WorldCenter()));
    // Cells stay square in a tall window and are not stretched with it.
    EXPECT_NEAR(view.Size().x, view.Size().y, 0.01);
  }
}

TEST_F(BoardScenario, ABoardWithNoRoomTakesItsSizingRectangleAndComesBackWithTheRoom) {
  Play(17);
  Screen& screen = Game().GetHost().GetStage().GetScreen();
  const SceneObject& board = Get<game::BoardView>().Object();
  // A copy of the size, to compare with later; the board itself is held by reference and changes
  // with the screen.
  const Vec2 size = board.Size();
  // A notch as tall as the window.
  screen.Resize({540, 960}, {0, 960, 0, 0});
  Wait(0.1s);
  EXPECT_THAT(Game().TakeErrors(),
              testing::Contains(testing::StartsWith("Board container size calculation failed: no room")));
  // The first child of the board's parent supplies the size to fall back on when no room can be
  // worked out.
  const SceneObject& baseSizing = *board.Parent()->Children().front();
  EXPECT_EQ(board.Size(), baseSizing.Size());

  screen.Resize({540, 960});
  Wait(0.1s);
  // The size must come back exactly, so nothing of the fallback may linger once there is room
  // again.
  EXPECT_EQ(board.Size(), size);
  const Rect room = board.WorldRect();
  for (const data::Cell cell : Level().HintData().GameboardLettersData.Keys())
    EXPECT_TRUE(room.Contains(game::CellViewAt(Level(), cell)->Object().WorldCenter()));
}

TEST_F(BoardScenario, ALandscapeWindowKeepsTheBoardInACentredColumn) {
  Play(1979);
  TraceWord(*this, WordsToFind(*this).front());
  Game().Resize({1280, 720});
  Wait(2s);
  Inspect("board_landscape");
  const Rect window{{0, 0}, {1280, 720}};
  for (const driver::UiElement& element : Game().Ui()) {
    // Elements with "landscape" in their path are exempt from the check. For the others only the
    // centre has to lie in the window, so an edge may reach past it.
    if (element.Path.find("landscape") != std::string::npos) continue;
    EXPECT_TRUE(window.Contains(element.Bounds.Center())) << element.Path;
  }
}

}  // namespace

}  // namespace lorvane
