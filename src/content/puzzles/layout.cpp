/*
 * Grows a bounding box as words are placed, and stacks words in rows by means of it.
 */
#include "content/puzzles/layout.h"

#include <algorithm>
#include <utility>

namespace lorvane::content {

void Layout::Add(PlacedWord word) {
  const auto length = static_cast<int>(word.Text.size());
  Width = std::max(Width, word.X + (word.IsHorizontal ? length : 1));
  Height = std::max(Height, word.Y + (word.IsHorizontal ? 1 : length));
  Words.push_back(std::move(word));
}

Layout LayOutColumns(std::vector<Word> words) {
  std::ranges::sort(words, {}, [](const Word& word) { return std::pair(word.size(), word); });
  Layout layout;
  // The row is taken from Height before Add raises it, so the words land on rows 0, 1, 2 and on.
  for (auto& word : words) layout.Add({.Text = std::move(word), .Y = layout.Height});
  return layout;
}

void AddBountyBelow(Layout& crossword, Word word) {
  // The extra 1 leaves an empty row: under a crossword 5 high the word gets Y 6.
  crossword.Add({.Text = std::move(word), .Y = crossword.Height + 1, .IsBounty = true});
}

}  // namespace lorvane::content
