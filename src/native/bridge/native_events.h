// All that the native library can tell the game, and the reading of its buffers.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/unit.h"
#include "native/bridge/native_event.h"
#include "platform/native/native_codes.h"

namespace lorvane::native {

using platform::AdCooldownKind;
using platform::AdFormat;
using platform::AdShowFailReason;
using platform::AttStatus;
using platform::BannerPosition;
using platform::ConsentStatus;
using platform::PrivacyOptionsStatus;
using platform::RuntimeState;

struct RuntimeError {
  std::string ErrorCode;
  std::string Message;
};

struct RewardGrantedPayload {
  std::string Placement;
  std::string RewardId;
  std::int64_t Amount = 0;
};

struct AdShowFailedPayload {
  AdFormat Format{};
  std::string Placement;
  AdShowFailReason Reason{};
  AdCooldownKind CooldownKind{};
  std::int64_t CooldownRemainingMs = 0;
};

struct AdAvailabilityPayload {
  AdFormat Format{};
  bool Available = false;
};

struct BannerVisibilityPayload {
  bool Visible = false;
};

using ConsentStatusPayload = Pair<ConsentStatus>;
using PrivacyOptionsStatusPayload = Pair<PrivacyOptionsStatus>;
using AttStatusPayload = Pair<AttStatus>;

struct NativeEvents {
  NativeEvent<Unit> RuntimeReady;
  NativeEvent<RuntimeError> RuntimeFailed;
  NativeEvent<RewardGrantedPayload> RewardGranted;
  // These four carry the placement.
  NativeEvent<std::string> RewardedOpened, InterstitialOpened, RewardedClosed, InterstitialClosed;
  NativeEvent<AdShowFailedPayload> AdShowFailed;
  NativeEvent<ConsentStatusPayload> ConsentStatusChanged;
  NativeEvent<PrivacyOptionsStatusPayload> PrivacyOptionsStatusChanged;
  NativeEvent<AttStatusPayload> AttStatusChanged;
  NativeEvent<Unit> AdSdkReady;
  NativeEvent<AdAvailabilityPayload> AdAvailabilityChanged;
  NativeEvent<BannerVisibilityPayload> BannerVisibilityChanged;
  NativeEvent<Unit> CloudReady;
  NativeEvent<Unit> BannerClicked;
};

// Raises the one event that the envelope holds, or none if its kind is unknown. For a malformed buffer it
// raises nothing and throws std::invalid_argument.
void DispatchEvent(std::span<const std::uint8_t> envelope, const NativeEvents& events);

}  // namespace lorvane::native
