/*
 * Cuts text into trimmed views without copying it, so the caller must keep the text alive as long
 * as the fields.
 */
#include "content/text/fields.h"

#include <algorithm>
#include <charconv>

namespace lorvane::content {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

// Empty fields vanish, so "a,,b" gives two fields and "b" is at position 1.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0; start < text.size();) {
    const auto end = std::min(text.find(separator, start), text.size());
    if (const auto field = Trim(text.substr(start, end - start)); !field.empty()) fields.push_back(field);
    start = end + 1;
  }
  return fields;
}

std::vector<std::string_view> ListLines(std::string_view text) {
  auto lines = Lines(text);
  // Lines are trimmed before this test, so an indented `#` counts too.
  std::erase_if(lines, [](std::string_view line) { return line.starts_with('#'); });
  return lines;
}

// from_chars leaves the 0 untouched when there is no number or it overflows; "12a" gives 12.
std::int64_t LeadingNumber(std::string_view text, int base) {
  std::int64_t number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number, base);
  return number;
}

}  // namespace lorvane::content
