// The words of a language: all that the game accepts, and the familiar ones that boards are made of.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/lexicon/language_sources.h"

namespace lorvane::content {

struct Lexicon {
  // Every accepted word, with its definition or an empty text.
  std::map<Word, std::string> Definitions;
  // The words fit for a board, the most familiar first.
  std::vector<Word> Vocabulary;
};

// Whether every word on a board of the language must have a definition.
constexpr bool PromisesDefinitions(data::Language language) { return language == data::Language::En; }

Lexicon BuildLexicon(const LanguageSources& sources, const FrequencyTables& frequencies);

}  // namespace lorvane::content
