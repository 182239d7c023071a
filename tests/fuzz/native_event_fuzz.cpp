// Any bytes from the native library are either refused or raise at most one event, and are never overrun.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "native/bridge/native_events.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const lorvane::native::NativeEvents events;
  int raised = 0;
  std::vector<lorvane::Subscription> subscriptions;
  const auto count = [&](const auto&... kinds) {
    (subscriptions.push_back(kinds.Subscribe([&](const auto&) { ++raised; })), ...);
  };
  count(events.RuntimeFailed, events.RewardGranted, events.RewardedClosed, events.InterstitialClosed,
        events.AdShowFailed, events.AdAvailabilityChanged, events.ConsentStatusChanged, events.BannerClicked);

  try {
    DispatchEvent({data, size}, events);
  } catch (const std::invalid_argument&) {
    if (raised > 0) std::abort();
  }
  if (raised > 1) std::abort();
  return 0;
}
