// Wires the native services, ads and analytics. See docs/ads-and-analytics.md.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::native {

// The first three are for the root container.

// Starts the native library there and then, and binds CoreServices, Experiment and IEventLogger.
void NativeServicesInstaller(Container& container);

// The ad adapters, the ad services and the policy, which is the IAdService.
void RootAdsInstaller(Container& container);

// Start-up analytics and the attribution service.
void RootAnalyticsInstaller(Container& container);

// For the game scene. Bind it before whatever loads a level as it starts.
void AnalyticsInstaller(Container& container);

}  // namespace lorvane::native
