/*
 * Turns hex colour text into a Color, or into nothing when the text is malformed.
 */
#include "engine/render/color.h"

#include <charconv>

namespace lorvane::inline engine {

std::optional<Color> Color::Parse(std::string_view text) {
  const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
  if ((!hasAlpha && text.size() != std::string_view("#RRGGBB").size()) || text.front() != '#') return {};

  std::uint32_t value = 0;
  const char* const end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so a stray one leaves it short of
  // `end`.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return {};
  return hasAlpha ? Hex(value >> 8, static_cast<float>(value & 0xFF) / 255) : Hex(value);
}

}  // namespace lorvane::inline engine
