// The records of a definitions file: one byte naming the source, then the text in UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lorvane::data {

enum class DefinitionSource : std::int32_t { Wiktionary, Vantor, Unknown };

// The default value stands for a missing definition.
struct Definition {
  std::string Text;
  DefinitionSource Source = DefinitionSource::Unknown;

  bool operator==(const Definition&) const = default;
};

namespace Definitions {

// Where a record lies in its file, in bytes. The file has no index: the word list holds the addresses.
struct Address {
  static const Address None;

  std::int64_t Offset = 0;
  std::int32_t Len = 0;

  bool operator==(const Address&) const = default;
};

inline constexpr Address Address::None{};

// Adds a record to the contents of a definitions file.
Address AppendRecord(std::string& file, const Definition& definition);
Definition ParseRecord(std::string_view record);

}  // namespace Definitions
}  // namespace lorvane::data
