// The rules that reach beyond one puzzle.
#pragma once

#include <span>

#include "content/package/language_content.h"
#include "content/validation/puzzle_rules.h"

namespace lorvane::content {

// Every puzzle on its own, against its lexicon, and against the others of its series.
Faults CheckLanguage(const LanguageContent& content);

// No puzzle may share its hash with another, or with an empty save slot.
Faults CheckHashes(std::span<const LanguageContent> languages);

}  // namespace lorvane::content
