/*
 * Reads the current level's data to learn which words are left or absent, and enters them as
 * traces on the rack. Solving alternates the two: trace one word, then read the level afresh.
 * Tournament diamonds skip the board and go straight to the currency controller as a transaction.
 */
#include "support/scenarios/board.h"

#include <algorithm>

#include "data/words/corpus.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "presentation/currency/add_currency_data.h"

namespace lorvane {

void EnterLevel(ScenarioTest& test) {
  test.Tap("main/play");
  test.WaitForView(ViewEntityId::Game);
}

std::vector<std::string> WordsToFind(ScenarioTest& test) {
  const data::LevelData level = test.Game().Level().value();
  std::vector<int> indexes;
  level.FillAvailableWords(indexes);
  std::vector<std::string> words;
  for (const int index : indexes) words.push_back(level.Words()[index].word);
  return words;
}

std::string FindBonusWord(ScenarioTest& test) {
  const data::LevelData level = test.Game().Level().value();
  std::string letters = level.Letters();
  // Sorted letters make the permutations start at the first and visit each arrangement once: ACT,
  // ATC, CAT, CTA, TAC, TCA. The step after the last wraps round and reports false, which ends the
  // loop.
  std::ranges::sort(letters);
  do {
    const std::string word = letters.substr(0, 3);
    const bool isOnBoard = std::ranges::count(level.Words(), word, &data::PuzzleData::Word::word) > 0;
    if (!isOnBoard && level.Corpus()->Contains({word, level.Corpus()->Language()})) return word;
  } while (std::ranges::next_permutation(letters).found);
  throw std::runtime_error("The level has no bonus word");
}

void TraceWord(ScenarioTest& test, std::string_view word) {
  test.WaitFor(
      "the rack",
      [&] {
        // The condition itself lets 0.1 s pass after a failed look, so the interface is not
        // searched on every frame.
        const auto tile = test.Game().Find("ring/tile_0");
        if (tile && tile->Tappable) return true;
        test.Wait(0.1s);
        return false;
      },
      5s);
  test.Game().Trace(word);
}

void SolveLevel(ScenarioTest& test) {
  // A word may complete others by crossing them.
  for (auto words = WordsToFind(test); !words.empty();) {
    const std::string word = words.front();
    TraceWord(test, word);
    words = WordsToFind(test);
    // The same word still in front means that the trace changed nothing, and repeating it would
    // loop for ever.
    if (!words.empty() && words.front() == word) throw std::runtime_error("The board did not take " + word);
  }
}

void CollectDiamonds(ScenarioTest& test, int diamonds) {
  using contracts::CurrencyType;
  test.Get<hud::CurrenciesCurrentValueController>().AddTransaction(
      CurrencyType::Event, contracts::UpdateReason::IncentiveCell, diamonds, 0,
      presentation::AddCurrencyData::WithoutFlight(CurrencyType::Event, diamonds));
}

}  // namespace lorvane
