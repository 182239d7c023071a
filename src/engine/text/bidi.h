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

// Whether the letter runs right to left, or opens a part of the text that does.
bool RunsRightToLeft(char32_t letter);
// Whether a letter with a direction of its own runs right to left; nothing for one without, as a digit or a
// mark. The first such letter of a text gives its direction.
std::optional<bool> StrongDirection(char32_t letter);
// Nothing when every letter stays where it is, as in text with no letter that runs right to left.
std::optional<LineOrder> OrderOf(std::u32string_view line, bool rightToLeftParagraph);

}  // namespace lorvane::inline engine::bidi
