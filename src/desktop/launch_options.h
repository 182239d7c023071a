// What the window and the driver are both told on their command lines.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/geometry.h"

namespace lorvane::desktop {

struct LaunchOptions {
  // Empty for the user's own.
  std::filesystem::path DataFolder;
  std::optional<Vec2i> Size;
  // The device's language; empty for the system's.
  std::string Locale;
  // A URL, "off", or empty for a server inside the process.
  std::string Backend;
};

// Reads "540x960". Throws std::invalid_argument.
Vec2i ParseSize(std::string_view text);

}  // namespace lorvane::desktop
