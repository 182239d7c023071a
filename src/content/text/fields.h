// Cutting the plain-text sources into lines and fields.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace lorvane::content {

// The fields between separators, trimmed, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator);

inline std::vector<std::string_view> Lines(std::string_view text) { return Split(text, '\n'); }

// The lines of one of our own lists, where `#` opens a comment line.
std::vector<std::string_view> ListLines(std::string_view text);

// The number that the text starts with, or 0.
std::int64_t LeadingNumber(std::string_view text, int base = 10);

}  // namespace lorvane::content
