// Reachability by the machine's network interfaces. Nothing is sent to find out.
#pragma once

#include "platform/reachability.h"

namespace lorvane::desktop {

class SystemReachability final : public platform::IReachability {
 public:
  platform::NetworkReachability Current() const override;
};

}  // namespace lorvane::desktop
