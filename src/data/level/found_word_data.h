// A word that was traced or that hints completed, with its verdict.
#pragma once

#include <limits>
#include <optional>
#include <utility>

#include "data/level/validation_status.h"
#include "data/puzzle/puzzle_data.h"

namespace lorvane::data {

struct FoundWordData {
  // A refused word.
  explicit FoundWordData(data::ValidationStatus status) : ValidationStatus(status) {}

  // A bonus word.
  FoundWordData(data::ValidationStatus status, data::CodedWord codedWord, int nbWordsLeft,
                bool discoveredByHint)
      : ValidationStatus(status),
        CodedWord(codedWord),
        NbWordsLeft(nbWordsLeft),
        DiscoveredByHint(discoveredByHint) {}

  // A word of the puzzle.
  FoundWordData(data::ValidationStatus status, PuzzleData::Word word, int nbWordsLeft, bool discoveredByHint)
      : FoundWordData(status, word.CodedWord(), nbWordsLeft, discoveredByHint) {
    Word = std::move(word);
  }

  // Whether this word ends the level. A bonus or repeated word traced on a full board does not end it again.
  bool IsLast() const { return NbWordsLeft == 0 && ValidationStatus == data::ValidationStatus::Valid; }

  bool operator==(const FoundWordData&) const = default;

  data::ValidationStatus ValidationStatus;
  std::optional<PuzzleData::Word> Word;
  data::CodedWord CodedWord;
  // Puzzle words still to find after this one.
  int NbWordsLeft = std::numeric_limits<int>::max();
  bool DiscoveredByHint = false;
};

}  // namespace lorvane::data
