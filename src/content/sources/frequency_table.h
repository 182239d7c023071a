// How often each spelling occurs in a language's written prose.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lorvane::content {

// Occurrences in a billion words. Whole numbers keep the content the same on every machine.
using Frequency = std::int64_t;

class FrequencyTable {
 public:
  // Reads the unigram counts of a language model. Case matters: "Rose" and "rose" are counted apart.
  explicit FrequencyTable(std::string_view model);

  // 0 for a spelling too rare to have been counted.
  Frequency Of(const std::string& spelling) const;

 private:
  std::unordered_map<std::string, Frequency> frequencies_;
};

}  // namespace lorvane::content
