// The rules for what players write: their names, and their teams' names and descriptions.
#pragma once

#include <cstddef>
#include <string_view>

namespace lorvane::server {

// Lengths are in UTF-16 units, as the game counts them.
inline constexpr std::size_t MinNameLength = 3;
inline constexpr std::size_t MaxNameLength = 15;
inline constexpr std::size_t MaxDescriptionLength = 50;
inline constexpr std::size_t MaxPictureIdLength = 64;

// Looks at whole words only, so that innocent names holding a rude one pass.
bool IsOffensive(std::string_view text);

}  // namespace lorvane::server
