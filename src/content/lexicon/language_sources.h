// Everything that is read for one language, and from which packages.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/lexicon/editorial_lists.h"
#include "content/sources/frequency_table.h"
#include "content/sources/glossary.h"
#include "content/sources/system_sources.h"
#include "data/words/language.h"

namespace lorvane::content {

// A language is judged against all the others too, which shows up names and foreign words.
using FrequencyTables = std::map<data::Language, FrequencyTable>;

// How common a dictionary holds a spelling to be. Only the English one says.
enum class Grade { Ungraded, Rare, Ordinary, Common, Basic };

struct DictionaryEntry {
  std::string Spelling;
  content::Grade Grade = Grade::Ungraded;
};

struct LanguageSources {
  data::Language Language;
  std::vector<DictionaryEntry> Dictionary;
  EditorialLists Lists;
  // Null when the language has none.
  std::unique_ptr<content::Glossary> Glossary;
};

FrequencyTables ReadFrequencies(const SystemSources& system);

// `frequencies` must outlive the result. `listsFolder` holds a folder of our own lists for each language.
LanguageSources ReadLanguageSources(data::Language language, const SystemSources& system,
                                    const std::filesystem::path& listsFolder,
                                    const FrequencyTables& frequencies);

}  // namespace lorvane::content
