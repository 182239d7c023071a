// How sure we can be that a player knows a spelling.
#pragma once

#include "content/lexicon/language_sources.h"

namespace lorvane::content {

// Words this familiar may be asked for on a board.
inline constexpr Frequency BoardFamiliarity = 4'000;
// What a word of our own everyday list is granted at the least.
inline constexpr Frequency EverydayFamiliarity = 40'000;

// The spelling's frequency, weighted towards dictionary forms; 0 for what looks like a name or a foreign
// word.
Frequency FamiliarityOf(const DictionaryEntry& entry, Listing listing, data::Language language,
                        const FrequencyTables& frequencies);

}  // namespace lorvane::content
