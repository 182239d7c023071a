// How each kind of number is written on screen.
#pragma once

#include <cstdint>
#include <string>

#include "engine/text/culture.h"

namespace lorvane::inline foundation {

// Grouped, in the device's culture.
inline std::string FormatCurrency(std::int64_t amount) { return Culture::Current().FormatNumber(amount); }
inline std::string FormatLevel(std::int64_t level) { return Culture::Current().FormatNumber(level); }
inline std::string FormatScore(int score) { return Culture::Current().FormatNumber(score); }

// Plain digits, where room is short.
inline std::string FormatLevelForButton(std::int64_t level) { return std::to_string(level); }
inline std::string FormatPosition(int position) { return std::to_string(position); }

}  // namespace lorvane::inline foundation
