// The number behind the name and avatar of a player who has chosen neither.
#pragma once

#include <string_view>

namespace lorvane::contracts {

// From 1 to 9999, and the same on every device.
int GetUserDefaultNumber(std::string_view userId);

}  // namespace lorvane::contracts
