// The placeholders of translated texts:
//   {0} {Name}       the argument as it is
//   {0:N0}           a number with the device's group separators
//   {0:00}           a number padded with zeros to that many digits
//   {0|word|words}   the singular or the plural, as the text's language counts
// "{{" and "}}" are plain braces.
#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/localized_string.h"

namespace lorvane::inline engine {

class Culture;

// A placeholder with no argument is left in the text.
std::string FormatPattern(std::string_view pattern, std::span<const TextArgument> arguments,
                          const Culture& language);

// The arguments that a pattern asks for. Raises `std::invalid_argument` when it is malformed.
std::set<std::string> PatternArguments(std::string_view pattern);

}  // namespace lorvane::inline engine
