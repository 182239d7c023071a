// Reading the small JSON files in which the desktop's services keep their state.
#pragma once

#include "engine/core/json.h"
#include "platform/files.h"

namespace lorvane::desktop {

// Empty when the file is not there; throws when it is unreadable or holds anything but an object.
std::optional<Json> ReadJsonObject(const platform::IFiles& files, const std::filesystem::path& file);

// For state that can be lost without harm: a damaged file is logged and read as an empty object.
Json ReadJsonObjectOrEmpty(const platform::IFiles& files, const std::filesystem::path& file);

}  // namespace lorvane::desktop
