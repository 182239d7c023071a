// The native library's ad events, on the main thread. An ad counts as shown once it has closed.
#pragma once

#include <optional>
#include <string>

#include "engine/core/unit.h"
#include "foundation/streams/stream.h"

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::native {

struct AdInfo {
  std::string Placement;
};

struct AdError {
  native::AdInfo AdInfo;
  // The name of the AdShowFailReason.
  std::string Error;
  int Code = 0;
};

// A close, or with an error, a failure to show.
struct AdHidden {
  AdInfo Info;
  std::optional<AdError> Error;
};

using AdRewardedInfo = AdInfo;
using AdInterstitialInfo = AdInfo;

std::string ToString(const AdInfo& info);
std::string ToString(const AdError& error);
std::string ToString(const AdHidden& hidden);

// One signal for each subscriber, however late, once the ad network is ready. The others replay nothing.
class IAdInitializedStream : public IStream<Unit> {};
class IAdBannerClickedStream : public IStream<Unit> {};
class IAdRewardedReadyStream : public IStream<bool> {};
class IAdRewardedShownStream : public IStream<AdRewardedInfo> {};
class IAdRewardedCompletedStream : public IStream<AdRewardedInfo> {};
class IAdRewardedHiddenStream : public IStream<AdHidden> {};
class IAdInterstitialShownStream : public IStream<AdInterstitialInfo> {};
class IAdInterstitialHiddenStream : public IStream<AdHidden> {};

// For an ad network that wants to hear of interstitials that were not asked of it. Ours does not.
class IAdInterstitialSkippedStream : public IStream<AdInterstitialInfo> {
 public:
  virtual void Skipped(const std::string& adUnit) = 0;
};

void AdStreamsInstaller(Container& container);

}  // namespace lorvane::native
