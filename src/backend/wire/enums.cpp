/*
 * Turns enumeration values into text for logs and error messages. The header prepares one compiler
 * signature for each entry of WireNumbers, and NameOf cuts the enumerator's name out of the
 * signature at the same index. EnumText tries that name first, then the names of the single flags,
 * then the bare number.
 */
#include "backend/wire/enums.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace lorvane::backend::detail {

namespace {

// Without a colon, rfind gives npos, and npos + 1 wraps round to 0, so the whole name is kept.
std::string_view Unqualified(std::string_view name) { return name.substr(name.rfind(':') + 1); }

// A signature ends in "Status::Ok]", or in "(Status)7]" for a value that has no name.
std::string_view NameOf(int value, const Signatures& signatures) {
  const auto number = std::ranges::find(WireNumbers, value);
  // An enumerator whose number is not in WireNumbers logs as a number: add new numbers there.
  if (number == WireNumbers.end()) return {};
  std::string_view name = Unqualified(signatures[static_cast<std::size_t>(number - WireNumbers.begin())]);
  name.remove_suffix(1);
  return name.find(')') == std::string_view::npos ? name : std::string_view();
}

}  // namespace

std::string EnumText(int value, const Signatures& signatures, bool isFlagSet) {
  if (const auto name = NameOf(value, signatures); !name.empty()) return std::string(name);
  std::vector<std::string_view> flags;
  // Takes the bits from the lowest up: 10 gives 2, then 8. Zero, negative values and plain
  // enumerations skip the loop and end as a number.
  for (int rest = isFlagSet ? value : 0; rest > 0; rest &= rest - 1) {
    flags.push_back(NameOf(rest & -rest, signatures));
  }
  // One unnamed bit spoils the list: a ProfileUpdateStatus of 66 is Error plus an unknown 64, and
  // is written as "66" so that nothing is hidden.
  const bool allNamed = !flags.empty() && std::ranges::none_of(flags, &std::string_view::empty);
  return allNamed ? fmt::to_string(fmt::join(flags, ", ")) : std::to_string(value);
}

std::invalid_argument UnknownValue(std::string_view qualifiedType, const std::string& value) {
  return std::invalid_argument(fmt::format("Unknown {}: {}", Unqualified(qualifiedType), value));
}

}  // namespace lorvane::backend::detail
