/*
 * Parses the hand-kept word lists and answers whether a word, or any word of a text, is listed.
 * Entries and texts go through the same Fold, so both sides compare in one spelling.
 */
#include "content/lexicon/editorial_lists.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/content_error.h"
#include "content/text/fields.h"

namespace lorvane::content {
namespace {

Word FoldEntry(std::string_view entry, std::u32string_view alphabet) {
  auto word = Fold(entry, alphabet);
  // Also stops a lone "*", whose empty prefix would match every word.
  if (!word || word->empty()) throw ContentError(fmt::format("the listed \"{}\" is not a word", entry));
  return *word;
}

}  // namespace

// Only a view of the alphabet is kept, so its characters must outlive the set.
WordSet::WordSet(std::string_view text, std::u32string_view alphabet) : alphabet_(alphabet) {
  for (const auto line : ListLines(text)) {
    for (const auto entry : Split(line, ' ')) {
      if (entry.ends_with('*')) {
        prefixes_.push_back(FoldEntry(entry.substr(0, entry.size() - 1), alphabet));
      } else {
        words_.insert(FoldEntry(entry, alphabet));
      }
    }
  }
}

bool WordSet::Contains(const Word& word) const {
  return words_.contains(word) ||
         std::ranges::any_of(prefixes_, [&](const Word& prefix) { return word.starts_with(prefix); });
}

bool WordSet::OccursIn(std::string_view text) const {
  for (std::size_t start = 0; start < text.size();) {
    // At the last word the search finds nothing and returns npos, which min turns into the text's
    // length.
    const auto end = std::min(text.find_first_of(" ,;:.()'-", start), text.size());
    const auto word = Fold(text.substr(start, end - start), alphabet_);
    // Pieces that do not fold are skipped, not reported. Two separators in a row give an empty
    // piece, which matches nothing because no empty entry is ever stored.
    if (word && Contains(*word)) return true;
    start = end + 1;
  }
  return false;
}

std::vector<std::vector<Word>> ParseWordLines(std::string_view text, std::u32string_view alphabet) {
  std::vector<std::vector<Word>> lines;
  for (const auto line : ListLines(text)) {
    auto& words = lines.emplace_back();
    for (const auto entry : Split(line, ' ')) words.push_back(FoldEntry(entry, alphabet));
  }
  return lines;
}

}  // namespace lorvane::content
