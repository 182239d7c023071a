#include "content/sources/frequency_table.h"

#include "content/text/fields.h"

namespace lorvane::content {

FrequencyTable::FrequencyTable(std::string_view model) {
  constexpr Frequency Billion = 1'000'000'000;
  Frequency total = 0;
  for (const auto line : Lines(model)) {
    // A unigram is "count spelling"; headings have no count and bigrams have a third field.
    const auto fields = Split(line, ' ');
    const auto count = LeadingNumber(line);
    if (fields.size() != 2 || count <= 0) continue;
    frequencies_.emplace(fields[1], count);
    total += count;
  }
  for (auto& [spelling, count] : frequencies_) count = count * Billion / total;
}

Frequency FrequencyTable::Of(const std::string& spelling) const {
  const auto found = frequencies_.find(spelling);
  return found == frequencies_.end() ? 0 : found->second;
}

}  // namespace lorvane::content
