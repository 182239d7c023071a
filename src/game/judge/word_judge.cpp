/*
 * Ranks a trace by trying the level's own words first, then the bonus words of its corpus, if it
 * has one, and answers Invalid when neither matches. The save is read but not changed here.
 */
#include "game/judge/word_judge.h"

#include <algorithm>

#include "data/words/corpus.h"
#include "engine/text/utf8.h"
#include "game/level/current_level.h"

namespace lorvane::game {

using data::FoundWordData;
using data::ValidationStatus;

FoundWordData JudgeWord(const data::LevelData& level, std::string_view traced) {
  const auto& words = level.Words();
  const data::GameSave& save = level.SavedData();
  const int left = WordsLeft(level);

  if (const auto word = std::ranges::find(words, traced, &data::PuzzleData::Word::word);
      word != words.end()) {
    // The position in Words() is the key under which the save knows a word.
    if (save.IsWordDiscovered(static_cast<int>(word - words.begin())))
      return {ValidationStatus::DuplicateValid, *word, left, false};
    // The save does not hold this word yet, so it is taken off here: with 3 left, the verdict says
    // 2.
    return {ValidationStatus::Valid, *word, left - 1, false};
  }

  const data::ICorpus* corpus = level.Corpus();
  if (corpus && std::cmp_greater_equal(utf8::Length(traced), MinLettersForValidWord)) {
    const data::CodedWord coded(traced, corpus->Language());
    // Asked before the corpus, which would report a repeat as a new bonus.
    if (std::ranges::count(save.DiscoveredBonusWords(), coded) > 0)
      return {ValidationStatus::DuplicateBonus, coded, left, false};
    if (corpus->Contains(coded)) return {ValidationStatus::Bonus, coded, left, false};
  }
  return FoundWordData(ValidationStatus::Invalid);
}

std::optional<data::PuzzleData::Word> TryGetNextTutorialWord(const data::LevelData& level, int tutoStep) {
  if (IsDaily(level)) return level.GetNextIncentiveWord();
  const auto& words = level.Words();
  if (tutoStep < 0 || tutoStep >= std::ssize(words)) return std::nullopt;
  return words[tutoStep];
}

}  // namespace lorvane::game
