/*
 * Turns one language's sources into the words the game accepts and the smaller, ranked vocabulary
 * for boards. GatherSpellings filters the dictionary and groups its spellings under the word they
 * fold to, each with its familiarity. BuildLexicon then ranks each group, takes a definition from
 * it and decides whether the word is fit for a board. A word that fails this last test is still
 * accepted from a player.
 */
#include "content/lexicon/lexicon.h"

#include <algorithm>
#include <utility>

#include "content/lexicon/familiarity.h"
#include "content/puzzles/difficulty.h"

namespace lorvane::content {
namespace {

// One of the spellings that fold to a word: COTE is "côté", "côte" and "cote".
struct Candidate {
  // Points into the sources' Dictionary, which must stay unchanged while candidates are in use.
  const std::string* Spelling;
  Frequency Familiarity;
};

// A cheap test in bytes before the costly folding: "côté" has 4 letters in 6 bytes. It may let a
// wrong length through, so GatherSpellings counts the letters again after folding.
bool FitsARack(std::string_view spelling) {
  constexpr std::size_t MaxBytesPerLetter = 2;
  return spelling.size() >= MinWordLength && spelling.size() <= MaxRackSize * MaxBytesPerLetter;
}

// Capitals mark names and abbreviations, except on a German noun.
bool IsCommonWord(std::string_view spelling, data::Language language) {
  const auto casing = CasingOf(spelling);
  return casing == Casing::Lower || (casing == Casing::Capitalized && language == data::Language::De);
}

std::map<Word, std::vector<Candidate>> GatherSpellings(const LanguageSources& sources,
                                                       const FrequencyTables& frequencies) {
  const auto alphabet = data::Alphabet(sources.Language);
  std::map<Word, std::vector<Candidate>> spellings;
  for (const auto& entry : sources.Dictionary) {
    auto word = FitsARack(entry.Spelling) ? Fold(entry.Spelling, alphabet) : std::nullopt;
    if (!word || word->size() < MinWordLength || word->size() > MaxRackSize) continue;
    // Words dropped here are not accepted at all, unlike those that merely score a familiarity of
    // 0.
    if (!IsCommonWord(entry.Spelling, sources.Language) || sources.Lists.Offensive.Contains(*word)) continue;

    const auto listing = sources.Glossary ? sources.Glossary->Find(entry.Spelling) : Listing::Absent;
    spellings[std::move(*word)].push_back(
        {&entry.Spelling, FamiliarityOf(entry, listing, sources.Language, frequencies)});
  }
  return spellings;
}

// Expects the candidates sorted by familiarity, so that the best-known spelling with a definition
// supplies it.
std::string FirstDefinition(const std::vector<Candidate>& candidates, const Glossary* glossary) {
  if (glossary == nullptr) return {};
  for (const auto& candidate : candidates) {
    if (auto definition = glossary->Define(*candidate.Spelling); !definition.empty()) return definition;
  }
  return {};
}

}  // namespace

Lexicon BuildLexicon(const LanguageSources& sources, const FrequencyTables& frequencies) {
  Lexicon lexicon;
  std::vector<std::pair<Frequency, Word>> familiar;
  for (auto& [word, candidates] : GatherSpellings(sources, frequencies)) {
    std::ranges::stable_sort(candidates, std::greater{}, &Candidate::Familiarity);
    const auto& definition = lexicon.Definitions[word] = FirstDefinition(candidates, sources.Glossary.get());

    // The best spelling speaks for the word: with "côté" at 9,000 and "cote" at 500, the word gets
    // 9,000, or 40,000 if it is on the everyday list.
    const auto familiarity = std::max(candidates.front().Familiarity,
                                      sources.Lists.Everyday.Contains(word) ? EverydayFamiliarity : 0);
    if (familiarity < BoardFamiliarity || sources.Lists.BonusOnly.Contains(word)) continue;
    if (!definition.empty() || !PromisesDefinitions(sources.Language))
      familiar.emplace_back(familiarity, word);
  }

  // Equal familiarities are ordered by word, so the same input gives the same vocabulary order.
  std::ranges::sort(familiar, std::greater{});
  for (auto& [familiarity, word] : familiar) lexicon.Vocabulary.push_back(std::move(word));
  return lexicon;
}

}  // namespace lorvane::content
