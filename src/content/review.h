// The content as plain text, for whoever edits the word lists.
#pragma once

#include <string>

#include "content/package/language_content.h"

namespace lorvane::content {

// One line of figures.
std::string Summarize(const LanguageContent& content);

// A line for each puzzle: its number, size and words. A bounty word is marked with `$`.
std::string ListPuzzles(const LanguageContent& content, bool drawsBoards);

// A line for each accepted word: how many boards hold it ("-" for a bonus word only), then its definition.
std::string ListWords(const LanguageContent& content);

}  // namespace lorvane::content
