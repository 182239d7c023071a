#include "content/lexicon/familiarity.h"

#include <algorithm>

#include "engine/text/utf8.h"

namespace lorvane::content {
namespace {

using data::Language;

// The counts come from reference prose, which quotes other languages and is full of names.
constexpr Frequency ForeignRatio = 6;
constexpr Frequency NameRatio = 5;
constexpr int LanguagesSharingAName = 3;

Frequency WeightOf(Listing listing) {
  switch (listing) {
    case Listing::Headword: return 3;
    case Listing::Plural: return 2;
    case Listing::Inflection:
    case Listing::Absent: return 1;
  }
  return 0;
}

// A graded dictionary vouches for its common words, even those that prose seldom needs.
Frequency Graded(Grade grade, Frequency weighted) {
  switch (grade) {
    case Grade::Basic: return 4 * (weighted + BoardFamiliarity);
    case Grade::Common: return 2 * (weighted + BoardFamiliarity);
    case Grade::Ordinary:
    case Grade::Ungraded: return weighted;
    case Grade::Rare: return 0;
  }
  return 0;
}

bool LooksForeign(const std::string& spelling, Frequency own, const FrequencyTables& frequencies) {
  return std::ranges::any_of(
      frequencies, [&](const auto& other) { return other.second.Of(spelling) > ForeignRatio * own; });
}

// German capitalises every noun, but only a name keeps its capital in the other languages.
bool IsCapitalizedAbroad(const std::string& spelling, Frequency own, const FrequencyTables& frequencies) {
  const auto lower = utf8::ToLower(spelling);
  return LanguagesSharingAName <= std::ranges::count_if(frequencies, [&](const auto& other) {
           const auto& [language, table] = other;
           return language != Language::De && table.Of(spelling) > std::max(table.Of(lower), own / NameRatio);
         });
}

}  // namespace

Frequency FamiliarityOf(const DictionaryEntry& entry, Listing listing, Language language,
                        const FrequencyTables& frequencies) {
  const auto& table = frequencies.at(language);
  const Frequency own = table.Of(entry.Spelling);
  if (entry.Grade == Grade::Ungraded && own == 0) return 0;

  if (CasingOf(entry.Spelling) != Casing::Lower) {
    // The other forms of a noun are mostly genitives, often of names.
    if (listing < Listing::Plural || IsCapitalizedAbroad(entry.Spelling, own, frequencies)) return 0;
  } else if (entry.Grade == Grade::Ungraded && listing != Listing::Headword) {
    const bool isMostlyAName =
        language != Language::De && table.Of(Capitalize(entry.Spelling)) > NameRatio * own;
    if (isMostlyAName || LooksForeign(entry.Spelling, own, frequencies)) return 0;
  }
  return Graded(entry.Grade, WeightOf(listing) * own);
}

}  // namespace lorvane::content
