// What the root container holds of the native services.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::native {

// Starts the native library there and then, and binds CoreServices and Experiment.
void NativeServicesInstaller(Container& container);

// The ad adapters, the ad services and the policy, which is the IAdService.
void RootAdsInstaller(Container& container);

}  // namespace lorvane::native
