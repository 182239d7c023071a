/*
 * Parses a size by splitting the text at its first x and reading a whole number on either side.
 */
#include "desktop/launch_options.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace lorvane::desktop {

Vec2i ParseSize(std::string_view text) {
  constexpr int LongestSide = 8192;
  const auto parseSide = [text](std::string_view digits) {
    int side = 0;
    // Empty or overflowing digits leave side at 0, so the range check rejects them too.
    if (std::from_chars(digits.begin(), digits.end(), side).ptr != digits.end() || side < 1 ||
        side > LongestSide) {
      throw std::invalid_argument(fmt::format("\"{}\" is not a size such as 540x960", text));
    }
    return side;
  };
  const std::size_t cross = text.find('x');
  return {parseSide(text.substr(0, cross)), parseSide(cross == text.npos ? "" : text.substr(cross + 1))};
}

}  // namespace lorvane::desktop
