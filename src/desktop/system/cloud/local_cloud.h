// The cloud services, provided by the desktop itself with no network.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::desktop {

// Binds every port of platform/cloud. Needs what System::Install binds.
void LocalCloudInstaller(Container& container);

}  // namespace lorvane::desktop
