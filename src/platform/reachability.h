// Whether the machine is on a network. It says nothing of any one server.
#pragma once

namespace lorvane::platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class IReachability {
 public:
  virtual ~IReachability() = default;
  virtual NetworkReachability Current() const = 0;
};

// One that stays as it is set, for runs that must not depend on the machine.
struct FixedReachability final : IReachability {
  NetworkReachability Current() const override { return Value; }

  NetworkReachability Value = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace lorvane::platform
