// What the game needs of an ad network. With ad_streams.h, all that the layers above know of it.
#pragma once

#include <string>

#include "platform/native/native_codes.h"

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::native {

using platform::BannerPosition;

// In both, `hash` is the impression id.
class IAdRewardedService {
 public:
  virtual ~IAdRewardedService() = default;
  virtual void Enabled(bool enabled) = 0;
  virtual void Show(const std::string& placement, const std::string& hash) = 0;
};

class IAdInterstitialService {
 public:
  virtual ~IAdInterstitialService() = default;
  virtual void Enabled(bool enabled) = 0;
  virtual void Show(const std::string& placement, const std::string& hash) = 0;
  virtual bool IsAdReadyToShow() = 0;
};

class IAdBannerService {
 public:
  virtual ~IAdBannerService() = default;
  virtual void Show(BannerPosition position) = 0;
  virtual void Hide() = 0;
};

struct BannerRequest {
  bool Visible = false;
  BannerPosition Position = BannerPosition::Top;

  bool operator==(const BannerRequest&) const = default;
};

// Binds the three over CoreServices, and the streams.
void AdAdaptersInstaller(Container& container);

}  // namespace lorvane::native
