/*
 * Writes and reads the records of a definitions file. The address that AppendRecord returns is the
 * sole way back to a record, since nothing in the file separates one from the next.
 */
#include "data/words/definition.h"

#include <algorithm>

namespace lorvane::data::Definitions {

Address AppendRecord(std::string& file, const Definition& definition) {
  // Taken before the record is added: with 10 bytes in the file, the text "abc" gets offset 10 and
  // length 4, the source byte included.
  const Address address{.Offset = static_cast<std::int64_t>(file.size()),
                        .Len = static_cast<std::int32_t>(definition.Text.size() + 1)};
  file.push_back(static_cast<char>(definition.Source));
  file.append(definition.Text);
  return address;
}

Definition ParseRecord(std::string_view record) {
  if (record.empty()) return {};
  // Read as unsigned, so that a byte such as 200 becomes a large number, which the minimum below
  // turns into Unknown, and not a negative one that would slip under it.
  const auto source = static_cast<DefinitionSource>(static_cast<unsigned char>(record.front()));
  return {.Text = std::string(record.substr(1)), .Source = std::min(source, DefinitionSource::Unknown)};
}

}  // namespace lorvane::data::Definitions
