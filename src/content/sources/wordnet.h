// English definitions, from the WordNet database.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/sources/glossary.h"

namespace lorvane::content {

class WordNet final : public Glossary {
 public:
  // `read` gives the text of a database file, such as "index.noun". `ownGlosses` has "word: gloss" lines for
  // the pronouns, articles and prepositions that WordNet leaves out.
  WordNet(const std::function<std::string(const std::string&)>& read, std::string_view ownGlosses,
          OffenceTest isOffensive);

  Listing Find(const std::string& spelling) const override;
  std::string Define(const std::string& spelling) const override;

 private:
  struct Sense {
    std::string Gloss;
    // How often the sense was met in tagged text.
    std::int64_t Uses = 0;
  };

  struct WordClass {
    std::string_view Name;
    std::unordered_map<std::string, std::vector<Sense>> Senses;
    std::unordered_map<std::string, std::vector<std::string>> IrregularBases;
  };

  struct Reading {
    std::string Base;
    const WordClass* Class;
    const Sense* Meaning;
  };

  static void ReadSenses(WordClass& wordClass, std::string_view index, std::string_view synsets,
                         const std::unordered_map<std::string, std::int64_t>& uses);
  std::vector<Reading> ReadingsOf(const std::string& spelling) const;

  OffenceTest isOffensive_;
  std::vector<WordClass> classes_;
  std::map<std::string, std::string> ownGlosses_;
};

}  // namespace lorvane::content
