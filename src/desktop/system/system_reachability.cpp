/*
 * Walks the list of network interfaces and reports a local network at the first that is running
 * and is not loopback.
 */
#include "desktop/system/system_reachability.h"

#include <memory>

#include <ifaddrs.h>
#include <net/if.h>

namespace lorvane::desktop {

platform::NetworkReachability SystemReachability::Current() const {
  using enum platform::NetworkReachability;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return NotReachable;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // Loopback runs even on a machine without a network, so counting it would hide the loss of
    // one.
    const bool connected = (entry->ifa_flags & IFF_RUNNING) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0;
    if (connected) return ReachableViaLocalAreaNetwork;
  }
  return NotReachable;
}

}  // namespace lorvane::desktop
