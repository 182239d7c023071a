// Reads numbers from texts that may hold anything.
#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>

namespace lorvane::inline engine {

// Decimal digits, perhaps with a sign and with blanks around. Nothing for any other text, or for a number
// that T cannot hold.
template <std::integral T>
std::optional<T> ParseInteger(std::string_view text) {
  constexpr std::string_view Blanks = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace lorvane::inline engine
