// Between spellings, as dictionaries write them ("cœur"), and words, as tiles show them (COEUR).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lorvane::content {

// Upper-case letters of one alphabet, one element to a tile.
using Word = std::u32string;

// Upper-cases a spelling and drops the accents that the alphabet lacks. A spelling with a hyphen, a digit or
// a foreign letter cannot be traced and gives nothing.
std::optional<Word> Fold(std::string_view spelling, std::u32string_view alphabet);

std::string Latin1ToUtf8(std::string_view text);

std::string Capitalize(std::string_view spelling);

enum class Casing { Lower, Capitalized, Other };
Casing CasingOf(std::string_view spelling);

}  // namespace lorvane::content
