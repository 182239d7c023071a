// What a screen does about a call that failed.
#pragma once

#include "backend/service/service_result.h"
#include "contracts/tournament/screen_signals.h"
#include "engine/core/inject.h"
#include "engine/core/log.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::screens {

// Maintenance for a service that is unavailable; an error for any other code.
template <class Error>
contracts::ServiceUpdateReason TroubleOf(Error error) {
  return error == Error::ServiceUnavailable ? contracts::ServiceUpdateReason::ServerMaintenance
                                            : contracts::ServiceUpdateReason::ServiceError;
}

class ServiceTrouble final : public Injectable {
 public:
  enum class Message { Now, AfterOpenPopups };

  // The general message about maintenance, or about an error.
  void Show(contracts::ServiceUpdateReason reason, Message when = Message::Now) const;

  // Also tells the tournament and team states, which then retry by themselves.
  void Report(contracts::ServiceUpdateReason reason, Message when = Message::Now) const;

  // Also logs it.
  template <class Error>
  void Report(const backend::ClientBundleError<Error>& failure, Message when = Message::Now) const {
    log::Error("{}", failure.ToString());
    Report(TroubleOf(failure.Error), when);
  }

 private:
  Inject<hud::CommonInjectables> common_{*this};
  Inject<contracts::IServiceUpdateStream> serviceUpdates_{*this};
};

}  // namespace lorvane::screens
