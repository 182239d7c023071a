/*
 * Turns an update error into its enumerator's name, with the code as an index into a table.
 */
#include "platform/app_store.h"

#include <array>

namespace lorvane::platform {

std::string_view NameOf(AppUpdateError error) {
  // Must keep the order of AppUpdateError: ErrorUnknown is 2 and picks the third entry,
  // ErrorAppNotOwned is 13 and picks the last.
  static constexpr std::array Names{"NoError",
                                    "NoErrorPartiallyAllowed",
                                    "ErrorUnknown",
                                    "ErrorApiNotAvailable",
                                    "ErrorInvalidRequest",
                                    "ErrorUpdateUnavailable",
                                    "ErrorUpdateNotAllowed",
                                    "ErrorDownloadNotPresent",
                                    "ErrorUpdateInProgress",
                                    "ErrorInternalError",
                                    "ErrorUserCanceled",
                                    "ErrorUpdateFailed",
                                    "ErrorStoreNotFound",
                                    "ErrorAppNotOwned"};
  // A negative code becomes a huge index in the cast, so at() rejects it too.
  return Names.at(static_cast<std::size_t>(error));
}

}  // namespace lorvane::platform
