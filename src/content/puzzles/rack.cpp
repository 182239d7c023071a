/*
 * Groups the vocabulary by sorted letters, then gives each group's letters a rack of the words
 * spelled by any subset of them.
 */
#include "content/puzzles/rack.h"

#include <algorithm>
#include <map>
#include <set>

namespace lorvane::content {
namespace {

// Needs sorted letters: appending in order keeps each subset sorted, so it can match a key of the
// anagram map.
std::set<Word> SubsetsOf(const Word& letters) {
  std::set<Word> subsets{Word{}};
  for (const char32_t letter : letters) {
    // Loops over a copy, since a loop over the growing set could reach new subsets and add the
    // same letter twice.
    for (const auto& subset : std::vector(subsets.begin(), subsets.end())) subsets.insert(subset + letter);
  }
  return subsets;
}

}  // namespace

Word SortedLetters(Word word) {
  std::ranges::sort(word);
  return word;
}

std::vector<Rack> FindRacks(std::span<const Word> vocabulary) {
  std::map<Word, std::vector<std::size_t>> anagrams;
  for (std::size_t i = 0; i < vocabulary.size(); ++i) anagrams[SortedLetters(vocabulary[i])].push_back(i);

  std::vector<Rack> racks;
  for (const auto& [letters, seeds] : anagrams) {
    auto& words = racks.emplace_back(Rack{letters, {}}).Words;
    for (const auto& subset : SubsetsOf(letters)) {
      const auto found = anagrams.find(subset);
      if (found != anagrams.end()) words.insert(words.end(), found->second.begin(), found->second.end());
    }
    std::ranges::sort(words);
  }
  return racks;
}

}  // namespace lorvane::content
