#include "content/puzzles/series_builder.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "content/content_error.h"
#include "content/puzzles/crossword.h"
#include "foundation/utilities/lists.h"

namespace lorvane::content {
namespace {

constexpr std::size_t Percent = 100;
constexpr std::size_t ShortlistSize = 6;
// Candidates beyond the wanted words, for when one of those finds no place.
constexpr std::size_t ReserveWords = 3;

// What makes a word less welcome in a puzzle, in points.
constexpr std::size_t MissingLetterCost = 14;
constexpr std::size_t EarlierUseCost = 1;
constexpr std::size_t LeastFamiliarCost = 30;
constexpr std::size_t WordNoise = 12;

std::size_t WordsNeeded(const PuzzlePlan& plan) { return plan.WordCount + (plan.HasBounty ? 1 : 0); }

bool IsPluralOf(const Word& word, const Word& other) {
  return word.size() == other.size() + 1 && word.ends_with(U'S') && word.starts_with(other);
}

// Finding CATS after CAT is no discovery.
bool Echoes(const Word& word, const std::vector<Word>& chosen) {
  return std::ranges::any_of(chosen,
                             [&](const Word& o) { return IsPluralOf(word, o) || IsPluralOf(o, word); });
}

// The plan itself, then ever looser ones: a wider vocabulary, a word fewer, a rack of another size.
std::vector<PuzzlePlan> Fallbacks(const PuzzlePlan& wanted) {
  constexpr std::size_t WiderVocabulary = 25;
  std::vector<std::pair<std::size_t, PuzzlePlan>> plans{{0, wanted}};
  for (auto size = MinWordLength + 1; size <= MaxRackSize; ++size) {
    for (auto count = wanted.MinWordCount; count <= wanted.WordCount; ++count) {
      auto plan = wanted;
      plan.RackSize = size;
      plan.WordCount = count;
      plan.VocabularyPercent = std::min(Percent, wanted.VocabularyPercent + WiderVocabulary);
      const auto sizeGap = std::max(size, wanted.RackSize) - std::min(size, wanted.RackSize);
      const std::size_t tooSparse = count + 1 < size ? 2 : 0;
      plans.emplace_back(1 + 3 * sizeGap + (wanted.WordCount - count) + tooSparse, plan);
    }
  }
  std::ranges::stable_sort(plans, {}, [](const auto& entry) { return entry.first; });
  std::vector<PuzzlePlan> ordered;
  for (const auto& [distance, plan] : plans) ordered.push_back(plan);
  return ordered;
}

// `words` starts with one that uses the whole rack, and goes on in order of preference.
std::optional<Layout> LayOut(std::vector<Word> words, const PuzzlePlan& plan, Random& random) {
  if (words.size() < WordsNeeded(plan)) return std::nullopt;
  const auto bountyAt = static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, words.size() - 1));
  const Word bounty = *(words.begin() + bountyAt);

  if (plan.IsColumns) {
    words.resize(WordsNeeded(plan));
    auto columns = LayOutColumns(std::move(words));
    for (auto& word : columns.Words) word.IsBounty = plan.HasBounty && word.Text == bounty;
    return columns;
  }
  if (plan.HasBounty) words.erase(words.begin() + bountyAt);
  words.resize(std::min(words.size(), plan.WordCount + ReserveWords));
  auto crossword = WeaveCrossword(words, {plan.WordCount, plan.MinOwnCells}, random);
  if (crossword && plan.HasBounty) AddBountyBelow(*crossword, bounty);
  return crossword;
}

}  // namespace

SeriesBuilder::SeriesBuilder(Series series, std::span<const Word> vocabulary, std::uint64_t seed)
    : series_(series),
      vocabulary_(vocabulary),
      random_(seed),
      unusedRacks_(FindRacks(vocabulary)),
      history_(vocabulary.size()) {
  // Shuffled once, so that neighbours in a shortlist have nothing in common.
  Shuffle(unusedRacks_, random_);
}

Layout SeriesBuilder::Compose(const std::vector<Word>& words) {
  auto layout = WeaveCrossword(words, {words.size(), PlanPuzzle(series_, index_).MinOwnCells}, random_);
  if (!layout) throw ContentError(fmt::format("the words of level {} make no crossword", index_ + 1));
  return Record(std::move(*layout));
}

Layout SeriesBuilder::Generate() {
  for (const auto& plan : Fallbacks(PlanPuzzle(series_, index_))) {
    if (auto layout = TryPlan(plan)) return Record(std::move(*layout));
  }
  throw ContentError(fmt::format("no rack is left for puzzle {}", index_ + 1));
}

std::optional<Layout> SeriesBuilder::TryPlan(const PuzzlePlan& plan) {
  for (const Rack* rack : ShortlistRacks(plan)) {
    if (auto layout = LayOut(RankWords(*rack, plan), plan, random_)) return layout;
  }
  return std::nullopt;
}

// A few racks that can serve the plan, those with the fewest words to spare first. That saves the rich racks
// for the levels that need them, and players meet fewer familiar words that are not on the board.
std::vector<const Rack*> SeriesBuilder::ShortlistRacks(const PuzzlePlan& plan) {
  if (unusedRacks_.empty()) return {};
  std::vector<const Rack*> shortlist;
  const auto start = random_.Index(unusedRacks_.size());
  for (std::size_t i = 0; i < unusedRacks_.size() && shortlist.size() < ShortlistSize; ++i) {
    const Rack& rack = unusedRacks_[(start + i) % unusedRacks_.size()];
    if (rack.Letters.size() != plan.RackSize || rack.Words.size() < WordsNeeded(plan)) continue;
    if (AvailableWords(rack, plan).size() >= WordsNeeded(plan)) shortlist.push_back(&rack);
  }
  std::ranges::stable_sort(shortlist, {}, [](const Rack* rack) { return rack->Words.size(); });
  return shortlist;
}

// Empty unless one of them uses the whole rack.
std::vector<std::size_t> SeriesBuilder::AvailableWords(const Rack& rack, const PuzzlePlan& plan) const {
  const auto familiar = vocabulary_.size() * plan.VocabularyPercent / Percent;
  std::vector<std::size_t> words;
  bool usesWholeRack = false;
  for (const auto word : rack.Words) {
    if (word >= familiar || history_[word].RestsUntil > index_) continue;
    words.push_back(word);
    usesWholeRack |= vocabulary_[word].size() == rack.Letters.size();
  }
  if (!usesWholeRack) words.clear();
  return words;
}

// The most familiar word that uses the whole rack, then the others: long, familiar and fresh ones first.
std::vector<Word> SeriesBuilder::RankWords(const Rack& rack, const PuzzlePlan& plan) {
  std::vector<std::pair<std::size_t, std::size_t>> byCost;
  std::vector<Word> ranked;
  for (const auto word : AvailableWords(rack, plan)) {
    const auto missingLetters = rack.Letters.size() - vocabulary_[word].size();
    if (missingLetters == 0 && ranked.empty()) {
      ranked.push_back(vocabulary_[word]);
      continue;
    }
    byCost.emplace_back(MissingLetterCost * missingLetters + EarlierUseCost * history_[word].Uses +
                            LeastFamiliarCost * word / vocabulary_.size() + random_.Index(WordNoise),
                        word);
  }
  std::ranges::sort(byCost);
  for (const auto& [cost, word] : byCost) {
    if (!Echoes(vocabulary_[word], ranked)) ranked.push_back(vocabulary_[word]);
  }
  return ranked;
}

Layout SeriesBuilder::Record(Layout layout) {
  ++index_;
  for (const auto& placed : layout.Words) {
    const auto word =
        static_cast<std::size_t>(std::ranges::find(vocabulary_, placed.Text) - vocabulary_.begin());
    if (word < history_.size()) history_[word] = {history_[word].Uses + 1, index_ + WordRestLevels};
  }
  const auto longest = std::ranges::max(layout.Words, {}, [](const auto& word) { return word.Text.size(); });
  const auto letters = SortedLetters(longest.Text);
  std::erase_if(unusedRacks_, [&](const Rack& rack) { return rack.Letters == letters; });
  return layout;
}

}  // namespace lorvane::content
