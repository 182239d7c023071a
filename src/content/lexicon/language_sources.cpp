/*
 * Gathers the raw material from which BuildLexicon makes a language's words: dictionary entries,
 * editorial lists and a glossary. The Origins table says where the data lies, and empty fields in
 * a row choose the path: without a dictionary file the aspell roots are expanded, and without a
 * thesaurus file there is no glossary. English goes its own way in both, through graded SCOWL
 * lists and WordNet. ReadFrequencies has to run first, since ReadLanguageSources takes its tables,
 * restores German nouns by them and hands the language's own table to the thesaurus.
 */
#include "content/lexicon/language_sources.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "content/puzzles/difficulty.h"
#include "content/sources/affix_dictionary.h"
#include "content/sources/thesaurus.h"
#include "content/sources/wordnet.h"
#include "content/text/fields.h"
#include "engine/core/packaged.h"

namespace lorvane::content {
namespace {

using data::Language;

struct Origin {
  Language Of;
  // Picks the Onboard language model that ReadFrequencies loads for the language.
  std::string_view Locale;
  std::string_view DictionaryPackage;
  // Under share/dict. The plain Spanish and Italian lists lack inflections, so those two are expanded
  // instead.
  std::string_view DictionaryFile;
  // Empty for English, which takes its definitions from WordNet, and for Dutch, which therefore
  // gets no glossary.
  std::string_view ThesaurusPackage;
  std::string_view ThesaurusFile;
  std::string_view SynonymsHeading;
};

// A language needs a row here before it can be built: ReadLanguageSources dereferences its search
// result unchecked, and ReadFrequencies makes tables for these rows alone. Fields left off the end
// of a row are empty.
constexpr auto Origins = std::to_array<Origin>({
    {Language::Fr, "fr_FR", "wfrench", "french", "mythes-fr", "thes_fr.dat", "Synonymes de « {} » :"},
    {Language::En, "en_US", "scowl", "scowl"},
    {Language::De, "de_DE", "wngerman", "ngerman", "mythes-de", "th_de_DE_v2.dat", "Synonyme für „{}“:"},
    {Language::Es, "es_ES", "aspell-es", "", "mythes-es", "th_es_ES_v2.dat", "Sinónimos de «{}»:"},
    {Language::Nl, "nl_NL", "wdutch", "dutch"},
    {Language::Pt, "pt_BR", "wbrazilian", "brazilian", "mythes-pt-br", "th_pt_BR.dat", "Sinônimos de “{}”:"},
    {Language::It, "it_IT", "aspell-it", "", "mythes-it", "th_it_IT_v2.dat", "Sinonimi di «{}»:"},
});

// Smaller SCOWL sizes hold commoner words. FamiliarityOf gives a Rare word 0, so sizes 40 to 80
// widen what the game accepts but reach a board only through the everyday list. A size that is not
// named here is not read.
constexpr auto ScowlSizes = std::to_array<std::pair<int, Grade>>({{10, Grade::Basic},
                                                                  {20, Grade::Common},
                                                                  {35, Grade::Ordinary},
                                                                  {40, Grade::Rare},
                                                                  {50, Grade::Rare},
                                                                  {55, Grade::Rare},
                                                                  {60, Grade::Rare},
                                                                  {70, Grade::Rare},
                                                                  {80, Grade::Rare}});

std::vector<DictionaryEntry> ReadScowl(const SystemSources& system) {
  std::vector<DictionaryEntry> entries;
  for (const auto& [size, grade] : ScowlSizes) {
    // A word from american-words.20 becomes Common, while one from british-words.20 becomes Rare
    // whatever its size.
    for (const std::string_view variety : {"english", "american", "british"}) {
      const auto text = system.Read("scowl", fmt::format("share/dict/scowl/{}-words.{}", variety, size));
      // Boards keep to one way of spelling; the other still earns a bonus.
      for (const auto line : Lines(text)) {
        entries.push_back({std::string(line), variety == "british" ? Grade::Rare : grade});
      }
    }
  }
  return entries;
}

std::vector<DictionaryEntry> ReadDictionary(const Origin& origin, const SystemSources& system) {
  if (origin.Of == Language::En) return ReadScowl(system);

  std::vector<DictionaryEntry> entries;
  const auto package = origin.DictionaryPackage;
  if (origin.DictionaryFile.empty()) {
    const auto name = data::LanguageName(origin.Of);
    // The packed roots and the affix rules together give the inflected forms. MaxRackSize is
    // passed along because BuildLexicon drops longer words anyway.
    const auto roots = UnpackRoots(system.Read(package, fmt::format("share/aspell/{}.cwl.gz", name)));
    const auto rules = system.Read(package, fmt::format("lib/aspell/{}_affix.dat", name));
    for (auto& spelling : ExpandRoots(roots, rules, MaxRackSize)) entries.push_back({std::move(spelling)});
  } else {
    const auto text = system.Read(package, fmt::format("share/dict/{}", origin.DictionaryFile));
    for (const auto line : Lines(text)) entries.push_back({std::string(line)});
  }
  return entries;
}

// The German dictionary leaves out a noun that is also a small word: it has "erde" and no "Erde".
void RestoreGermanNouns(std::vector<DictionaryEntry>& entries, const FrequencyTable& frequencies) {
  // The count is taken before the loop so that appended nouns are not visited in turn, and indexes
  // are used because push_back may move the entries. With "erde" counted 10 times and "Erde" 500
  // times, "Erde" is added and "erde" stays. Where capitalising changes nothing, the strict
  // comparison adds no duplicate.
  for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
    auto noun = Capitalize(entries[i].Spelling);
    if (frequencies.Of(noun) > frequencies.Of(entries[i].Spelling)) entries.push_back({std::move(noun)});
  }
}

EditorialLists ReadLists(const std::filesystem::path& folder, std::u32string_view alphabet) {
  // The order of Opening matters: BuildSeries makes main puzzle i from its element i.
  return {.Offensive = {ReadWholeFile(folder / "offensive.txt"), alphabet},
          .BonusOnly = {ReadWholeFile(folder / "bonus_only.txt"), alphabet},
          .Everyday = {ReadWholeFile(folder / "everyday.txt"), alphabet},
          .Opening = ParseWordLines(ReadWholeFile(folder / "opening.txt"), alphabet)};
}

std::unique_ptr<Glossary> ReadGlossary(const Origin& origin, const SystemSources& system,
                                       const std::filesystem::path& folder, const FrequencyTable& frequencies,
                                       const WordSet& offensive) {
  // Captures a copy of the set, so the test does not depend on the lists staying where they are.
  OffenceTest isOffensive = [offensive](std::string_view text) { return offensive.OccursIn(text); };
  if (origin.Of == Language::En) {
    const auto read = [&](const std::string& file) {
      return system.Read("wordnet-base", "share/wordnet/" + file);
    };
    return std::make_unique<WordNet>(read, ReadWholeFile(folder / "glosses.txt"), std::move(isOffensive));
  }
  if (origin.ThesaurusFile.empty()) return nullptr;
  return std::make_unique<Thesaurus>(
      system.Read(origin.ThesaurusPackage, fmt::format("share/mythes/{}", origin.ThesaurusFile)),
      origin.SynonymsHeading, Endings(ReadWholeFile(folder / "endings.txt")), frequencies,
      std::move(isOffensive));
}

}  // namespace

FrequencyTables ReadFrequencies(const SystemSources& system) {
  FrequencyTables tables;
  // Reads a table for each row, even if just one language is to be built, because FamiliarityOf
  // compares a spelling across them.
  for (const auto& origin : Origins) {
    tables.emplace(origin.Of,
                   system.Read("onboard-data", fmt::format("share/onboard/models/{}.lm", origin.Locale)));
  }
  return tables;
}

LanguageSources ReadLanguageSources(Language language, const SystemSources& system,
                                    const std::filesystem::path& listsFolder,
                                    const FrequencyTables& frequencies) {
  const auto& ownFrequencies = frequencies.at(language);
  const auto& origin = *std::ranges::find(Origins, language, &Origin::Of);
  const auto folder = listsFolder / data::LanguageName(language);
  // Glossary is still null at this point. It is filled last, as its offence test needs the lists.
  LanguageSources sources{language, ReadDictionary(origin, system),
                          ReadLists(folder, data::Alphabet(language))};
  // FamiliarityOf looks up the exact spelling, so without the capitalised entry such a noun would
  // be judged by the lower count of its small form.
  if (language == Language::De) RestoreGermanNouns(sources.Dictionary, ownFrequencies);
  sources.Glossary = ReadGlossary(origin, system, folder, ownFrequencies, sources.Lists.Offensive);
  return sources;
}

}  // namespace lorvane::content
