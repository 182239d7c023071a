// Where the backend is. The host binds one in the root container.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/seconds.h"

namespace lorvane::backend {

inline constexpr Seconds ResponseTimeout = 30s;

struct Endpoints {
  // Base URLs with no "/" at the end. The first also serves admin messages and cross-promotion, the second
  // teams.
  std::string User;
  std::string Leaderboard;
  bool IsProduction = true;

  // Production and staging never share a cache.
  std::filesystem::path CacheFile(std::string_view name) const {
    return std::filesystem::path("vantor-cache") / (IsProduction ? "prod" : "stage") / name;
  }
};

}  // namespace lorvane::backend
