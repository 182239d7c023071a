// The codes that the game and the native services library exchange. Their values are fixed.
#pragma once

#include <cstdint>

namespace lorvane::platform {

enum class RuntimeState : std::int8_t {
  Uninitialized,
  Initializing,
  Ready,
  Failed,
  WaitingForConsent,
  WaitingForAtt,
};

enum class ConsentStatus : std::int8_t { Unknown, Required, Obtained, NotRequired, Denied };
enum class PrivacyOptionsStatus : std::int8_t { Unknown, Required, NotRequired };
// Whether the player allows tracking.
enum class AttStatus : std::int8_t { NotDetermined, Authorized, Denied, Restricted, NotApplicable };

enum class AdFormat : std::int8_t { Interstitial, Rewarded, Banner };
enum class BannerPosition : std::int8_t { Top, Bottom };

enum class AdShowFailReason : std::int8_t {
  CooldownNotReached,
  NoAdAvailable,
  NotInitialized,
  PolicyBlocked,
  SdkError,
};

enum class AdCooldownKind : std::int8_t {
  None,
  Initial,
  AfterInterstitial,
  AfterRewarded,
  MinGameEndedCount,
  AnotherAdOnScreen,
};

enum class NativeLogLevel : std::int8_t { Error, Warning, Info };

// Any other status is a failure that the game knows only by its number.
using NativeStatus = std::int32_t;

namespace native_status {
inline constexpr NativeStatus Ok = 0;
inline constexpr NativeStatus EmptyArgument = -5;
inline constexpr NativeStatus WrongPolicy = -20;
inline constexpr NativeStatus UnknownTest = -21;
inline constexpr NativeStatus NotStarted = -24;
inline constexpr NativeStatus NoLanguage = -25;
inline constexpr NativeStatus NoUserId = -26;
inline constexpr NativeStatus Panic = -99;
}  // namespace native_status

// The variant of a player who is in no test yet.
inline constexpr const char* WaitingForAssignment = "__waiting_for_manual_assignment__";

}  // namespace lorvane::platform
