// The two lines at the foot of the side menu: who is signed in, and which build this is.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/text/localized_string.h"
#include "platform/cloud/cloud_user.h"

namespace lorvane::shell {

// Names the provider through which the player signed in, if that is not the cloud itself.
LocalizedString BuildAuthenticatedStatusString(const platform::CloudUser& user);

// `manifest` is what the build machine packaged, or null.
std::string BuildVersionString(std::string_view version, const Json& manifest, bool isDebugBuild);

}  // namespace lorvane::shell
