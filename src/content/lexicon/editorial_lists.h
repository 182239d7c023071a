// Our own say on a language's words, kept in assets/words/<language>/.
#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "content/text/spelling.h"

namespace lorvane::content {

// Words parted by spaces, matched without case or accents. "abc*" stands for every word that starts so.
class WordSet {
 public:
  WordSet() = default;
  // Throws ContentError for an entry that is no word of the alphabet.
  WordSet(std::string_view text, std::u32string_view alphabet);

  bool Contains(const Word& word) const;
  // Whether any word of a running text is in the set.
  bool OccursIn(std::string_view text) const;

 private:
  std::u32string_view alphabet_;
  std::set<Word> words_;
  std::vector<Word> prefixes_;
};

struct EditorialLists {
  // Never on a board, never a bonus word, never in a definition.
  WordSet Offensive;
  // Accepted as bonus words, but never asked for: names, jargon, grim or archaic words.
  WordSet BonusOnly;
  // Known to everybody, however seldom the written sources use them.
  WordSet Everyday;
  // The words of the first levels, in the order in which the tutorial asks for them.
  std::vector<std::vector<Word>> Opening;
};

// The words of each line. Throws ContentError for one that is no word of the alphabet.
std::vector<std::vector<Word>> ParseWordLines(std::string_view text, std::u32string_view alphabet);

}  // namespace lorvane::content
