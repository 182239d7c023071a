// How urgent an update is, and the answer of an update check.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/app_store.h"

namespace lorvane::engagement {

using platform::AppUpdateError;

// Flags: one of the three priorities, and any of the others.
enum class UpdateType {
  None = 0,
  Error = 2,
  NoUpdateAvailable = 4,
  MandatoryUpdateAvailable = 8,
  OptionalUpdateAvailable = 16,
  DownloadComplete = 32,
  GoToStore = 64,
  InProgress = 128,
};

constexpr UpdateType operator|(UpdateType left, UpdateType right) {
  return static_cast<UpdateType>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr bool Holds(UpdateType type, UpdateType flags) { return (type | flags) == type; }

struct UpdateResponse {
  UpdateType Type = UpdateType::None;
  AppUpdateError ErrorCode = AppUpdateError::NoError;

  std::string ToString() const;
  bool operator==(const UpdateResponse&) const = default;
};

// Below the minimum an update is mandatory, and below the target it is offered.
struct RequiredVersions {
  int Minimum = 0;
  int Target = 0;

  bool operator==(const RequiredVersions&) const = default;
};

// One or two lines, each a version code, in either order. None if either line is anything else.
std::optional<RequiredVersions> ParseRequiredVersions(std::string_view text);

UpdateType GetPriority(int currentVersion, RequiredVersions required);
// The same, but there is no update unless the store has the version that is asked for.
UpdateType GetPriority(int availableVersion, int currentVersion, RequiredVersions required);

bool IsStoreInstaller(std::string_view installerName);

}  // namespace lorvane::engagement
