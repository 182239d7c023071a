/*
 * Derives a number from the id alone, as a weighted sum of its last 16 UTF-16 units. Any change to
 * the units, weights or modulus would give existing players another number.
 */
#include "contracts/tournament/user_default_number.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/text/utf8.h"

namespace lorvane::contracts {

namespace {

constexpr std::size_t CountedUnits = 16;
constexpr std::uint32_t HighestNumber = 9999;

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t letter : utf8::Decode(text)) {
    if (letter < 0x10000) {
      units += static_cast<char16_t>(letter);
    } else {
      // The low half needs no subtraction, as 0x10000 has its low ten bits clear: 0x1F600 becomes
      // 0xD83D, 0xDE00.
      units += static_cast<char16_t>(0xD800 + ((letter - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + (letter & 0x3FF));
    }
  }
  return units;
}

}  // namespace

int GetUserDefaultNumber(std::string_view userId) {
  const std::u16string units = ToUtf16(userId);
  // The weights of a long id wrap around, and so does the sum.
  std::uint32_t sum = 0;
  // Starts at 0 for an id of up to 16 units; the weight depends on the place in the whole id.
  for (std::size_t i = units.size() - std::min(units.size(), CountedUnits); i < units.size(); ++i) {
    sum += ((15U - static_cast<std::uint32_t>(i)) ^ 27U) * units[i];
  }
  // For "ab" the sum is 20 * 97 + 21 * 98 = 3998, which gives 3999. An empty id gives 1.
  return static_cast<int>(sum % HighestNumber) + 1;
}

}  // namespace lorvane::contracts
