// Definitions worded as synonyms, from a MyThes thesaurus.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/sources/endings.h"
#include "content/sources/frequency_table.h"
#include "content/sources/glossary.h"

namespace lorvane::content {

class Thesaurus final : public Glossary {
 public:
  // `heading` opens each definition; its {} is the headword. `frequencies` must outlive the thesaurus.
  Thesaurus(std::string text, std::string_view heading, Endings endings, const FrequencyTable& frequencies,
            OffenceTest isOffensive);
  Thesaurus(const Thesaurus&) = delete;
  Thesaurus& operator=(const Thesaurus&) = delete;

  Listing Find(const std::string& spelling) const override;
  std::string Define(const std::string& spelling) const override;

 private:
  std::optional<Endings::Base> HeadwordOf(const std::string& spelling) const;
  std::vector<std::string> FitSynonyms(const std::vector<std::string_view>& sense,
                                       std::string_view headword) const;

  std::string text_;
  std::string heading_;
  Endings endings_;
  const FrequencyTable& frequencies_;
  OffenceTest isOffensive_;
  // One "label|synonym|synonym" line of `text_` for each sense of a lower-case headword.
  std::unordered_map<std::string_view, std::vector<std::string_view>> senses_;
};

}  // namespace lorvane::content
