// How each show ended. A result goes to the latest request, once, and carries that request's placement.
// Subscribe before asking for the show.
#pragma once

#include <optional>
#include <string>

#include "contracts/ads/interstitial_hidden_stream.h"
#include "contracts/ads/rewarded_video.h"
#include "foundation/streams/stream.h"

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::native {

struct RewardedHidden {
  contracts::RewardedInfo Info;
  // Why it could not be shown.
  std::optional<std::string> Error;
};

class IRewardedShownStream : public IStream<contracts::RewardedInfo> {};
class IRewardedHiddenStream : public IStream<RewardedHidden> {};
class IRewardedCompletedStream : public IStream<contracts::RewardedInfo> {};
class IInterstitialShownStream : public IStream<contracts::InterstitialInfo> {};

// Binds these and contracts::IInterstitialHiddenStream.
void AdResultStreamsInstaller(Container& container);

}  // namespace lorvane::native
