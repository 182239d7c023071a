// One value for each interstitial that has gone, or that failed to show.
#pragma once

#include <optional>
#include <string>

#include "foundation/streams/stream.h"

namespace lorvane::contracts {

struct InterstitialErrorInfo {
  std::string ErrorDescription;
  int ErrorCode = 0;
};

struct InterstitialInfo {
  std::string Placement;
  std::optional<InterstitialErrorInfo> ErrorInfo;
};

class IInterstitialHiddenStream : public IStream<InterstitialInfo> {};

}  // namespace lorvane::contracts
