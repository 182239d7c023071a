// Reads the profile's properties by name, for the components that display them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace lorvane::data {

class UserData;

// In the order of the profile's declarations.
std::vector<std::string_view> ProfilePropertyNames();

// Nothing when there is no such property. A date comes as its text, an observable value as its present one.
std::optional<Json> ReadProfileProperty(const UserData& profile, std::string_view name);

}  // namespace lorvane::data
