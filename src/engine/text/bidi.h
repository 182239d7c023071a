// The order in which the letters of a line are shown: a word in Arabic or Hebrew runs right to left, alone or
// within a sentence that runs left to right.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace lorvane::inline engine::bidi {

struct LineOrder {
  // The index of each letter, from left to right.
  std::vector<std::size_t> Visual;
  // By letter: whether it sits in a run read right to left, where brackets and the like face the other way.
  std::vector<bool> RightToLeft;
};

// Whether the first letter of the text that has a direction of its own runs right to left.
bool StartsRightToLeft(std::u32string_view text);
// Nothing when every letter stays where it is, as in text with no letter that runs right to left.
std::optional<LineOrder> OrderOf(std::u32string_view line, bool rightToLeftParagraph);

}  // namespace lorvane::inline engine::bidi
