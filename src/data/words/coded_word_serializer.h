// The word-set archive: the form in which the profile keeps every word that the player has found.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/words/coded_word.h"

namespace lorvane::data::CodedWordSerializer {

// Base64 of: "ZUBD", the version byte, a 32-bit count, then each word as a 4-bit length and 6-bit letters.
std::string Encode(std::span<const CodedWord> words);
// A text that is no archive is logged and gives no words; one cut short gives those that are there.
CodedWordList Decode(std::string_view text);

}  // namespace lorvane::data::CodedWordSerializer
