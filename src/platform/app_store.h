// The store that installs the game: its updates and its reviews.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/task.h"

namespace lorvane::platform {

enum class AppUpdateError {
  NoError,
  NoErrorPartiallyAllowed,
  ErrorUnknown,
  ErrorApiNotAvailable,
  ErrorInvalidRequest,
  ErrorUpdateUnavailable,
  ErrorUpdateNotAllowed,
  ErrorDownloadNotPresent,
  ErrorUpdateInProgress,
  ErrorInternalError,
  ErrorUserCanceled,
  ErrorUpdateFailed,
  ErrorStoreNotFound,
  ErrorAppNotOwned,
};

// Throws std::out_of_range for a code that the store never gives.
std::string_view NameOf(AppUpdateError error);

enum class UpdateAvailability { Unknown, NotAvailable, Available, InProgress };
enum class InstallStatus {
  Unknown,
  Pending,
  Downloading,
  Downloaded,
  Installing,
  Installed,
  Failed,
  Canceled
};

struct AppUpdateInfo {
  UpdateAvailability Availability = UpdateAvailability::Unknown;
  InstallStatus Status = InstallStatus::Unknown;
  int AvailableVersionCode = 0;
  // Whether it may be downloaded in the background.
  bool IsFlexibleUpdateAllowed = true;
};

struct AppUpdateAnswer {
  std::optional<AppUpdateInfo> Info;
  AppUpdateError Error = AppUpdateError::NoError;
};

// The name of the error, if there was one.
using ReviewOutcome = std::optional<std::string>;

class IAppStore {
 public:
  virtual ~IAppStore() = default;

  // Of whatever installed the game; empty if that is not known.
  virtual std::string InstallerName() const = 0;

  virtual Task<AppUpdateAnswer> GetUpdateInfoAsync(CancellationToken token) = 0;
  // The store asks the player, then downloads in the background.
  virtual Task<AppUpdateError> StartFlexibleUpdateAsync(CancellationToken token) = 0;
  // Installs what has been downloaded.
  virtual Task<AppUpdateError> CompleteUpdateAsync(CancellationToken token) = 0;

  // A review is launched after a request that succeeded.
  virtual Task<ReviewOutcome> RequestReviewAsync(CancellationToken token) = 0;
  virtual Task<ReviewOutcome> LaunchReviewAsync(CancellationToken token) = 0;
};

}  // namespace lorvane::platform
