/*
 * Checks puzzles one by one in playing order and collects the faults as text instead of stopping
 * at the first. A SeriesChecker remembers the racks and words of the puzzles it has seen, so
 * CheckLanguage makes a new one for each series and feeds it by rising index. Hashes are checked
 * apart from this, across languages and series together.
 */
#include "content/validation/content_rules.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "content/puzzles/rack.h"
#include "engine/text/utf8.h"

namespace lorvane::content {
namespace {

// Holds each puzzle of a series to those before it.
class SeriesChecker {
 public:
  SeriesChecker(const LanguageContent& content, Series series) : content_(content), series_(series) {}

  Faults Check(const data::PuzzleData& puzzle, std::size_t index) {
    auto faults = CheckPuzzle(puzzle, PlanPuzzle(series_, index).MinOwnCells);
    if (puzzle.language != content_.Language) faults.emplace_back("the language is wrong");
    // Sorting the letters makes two racks equal when they differ only in order.
    if (!racks_.insert(SortedLetters(data::PuzzleData::RackOf(puzzle.codedWords))).second) {
      faults.emplace_back("the rack was used before");
    }
    if (series_ == Series::Daily && puzzle.codedWords.size() < MinDailyWords) {
      faults.emplace_back("there are too few words for three stars");
    }
    if (series_ == Series::Main && index < FirstWorldLevelCount && puzzle.HasBounty()) {
      faults.emplace_back("a bounty word comes too early");
    }
    for (const auto& word : puzzle.codedWords) CheckWord(word.word, index, faults);
    return faults;
  }

 private:
  void CheckWord(const std::string& word, std::size_t index, Faults& faults) {
    const auto& definitions = content_.Lexicon.Definitions;
    if (const auto listed = definitions.find(utf8::Decode(word)); listed == definitions.end()) {
      faults.push_back(fmt::format("{} is not in the word list", word));
    } else if (listed->second.empty() && PromisesDefinitions(content_.Language)) {
      faults.push_back(fmt::format("{} has no definition", word));
    }

    // A new word is stored with 0, which looks like a use at the first level; `isNew` tells the
    // two apart.
    const auto [last, isNew] = lastUse_.try_emplace(word);
    // With a rest of 5 levels, a word used at index 20 is a fault at 25 and allowed at 26. Repeats
    // within the first world pass, but those uses still count against later levels.
    if (!isNew && series_ == Series::Main && index >= FirstWorldLevelCount &&
        index - last->second <= WordRestLevels) {
      faults.push_back(fmt::format("{} returns too soon", word));
    }
    last->second = index;
  }

  const LanguageContent& content_;
  Series series_;
  std::set<Word> racks_;
  std::map<std::string, std::size_t> lastUse_;
};

}  // namespace

Faults CheckLanguage(const LanguageContent& content) {
  Faults faults;
  for (const auto series : {Series::Main, Series::Daily}) {
    const auto& puzzles = series == Series::Main ? content.Main : content.Daily;
    SeriesChecker checker(content, series);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
      for (const auto& fault : checker.Check(puzzles[i], i)) {
        // Indexes start at 0, the reported numbers at 1.
        faults.push_back(fmt::format("{} {}: {}", series == Series::Main ? "level" : "daily", i + 1, fault));
      }
    }
  }
  return faults;
}

Faults CheckHashes(std::span<const LanguageContent> languages) {
  Faults faults;
  // The 0 of an empty save slot is taken from the start, so a puzzle with that hash is reported
  // like a duplicate.
  std::set<std::uint64_t> taken{0};
  for (const auto& content : languages) {
    for (const auto* series : {&content.Main, &content.Daily}) {
      for (const auto& puzzle : *series) {
        if (!taken.insert(puzzle.hash).second) faults.push_back(fmt::format("hash {} is taken", puzzle.hash));
      }
    }
  }
  return faults;
}

}  // namespace lorvane::content
