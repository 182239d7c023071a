// The three kinds of ad, as the policy drives them. How a show ends is told by result_streams.h.
#pragma once

#include <string>

#include "contracts/ads/rewarded_video.h"
#include "platform/native/native_codes.h"

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::native {

class IRewardedService {
 public:
  virtual ~IRewardedService() = default;
  // Only starts the loading: a video is shown even while this is off.
  virtual void Enable(bool enabled) = 0;
  virtual void Show(const std::string& placement, const contracts::Reward& reward) = 0;
};

class IInterstitialService {
 public:
  virtual ~IInterstitialService() = default;
  virtual void Enable(bool enabled) = 0;
  // Returns the impression id. While interstitials are off, the request is dropped and gets no result.
  virtual std::string Show(const std::string& placement) = 0;
  virtual bool IsAdReadyToShow() = 0;
};

// The banner shows while it is both enabled and asked for.
class IBannerService {
 public:
  virtual ~IBannerService() = default;
  virtual void Enable(bool enabled) = 0;
  virtual void Show(platform::BannerPosition position) = 0;
  virtual void Hide() = 0;
};

// Binds the three, their requests and their results.
void AdServicesInstaller(Container& container);

}  // namespace lorvane::native
