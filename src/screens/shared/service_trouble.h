// What a screen does about a call that failed.
#pragma once

#include <optional>
#include <variant>

#include "backend/service/service_result.h"
#include "contracts/tournament/leaderboard_state.h"
#include "contracts/tournament/screen_signals.h"
#include "engine/core/inject.h"
#include "engine/core/log.h"
#include "engine/text/localized_string.h"
#include "navigation/popups/popup_kind.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::screens {

// What a failure means to the player, and to the controllers that keep the tournament and team states.
struct ServiceFailure {
  // Error: the server could not be reached. Refused: it answered, and it could not be done.
  enum class Generic { Silence, Error, Maintenance, Refused };

  std::variant<Generic, LocalizedString> Message = Generic::Error;
  // Sent to the state controllers, which then refresh.
  std::optional<contracts::ServiceUpdateReason> Update;

  bool operator==(const ServiceFailure&) const = default;
};

// Maintenance for a service that is unavailable; an error for any other code.
template <class Error>
contracts::ServiceUpdateReason TroubleOf(Error error) {
  return error == Error::ServiceUnavailable ? contracts::ServiceUpdateReason::ServerMaintenance
                                            : contracts::ServiceUpdateReason::ServiceError;
}

// The general message for it, and the report that makes the states refresh.
ServiceFailure FailureOf(contracts::ServiceUpdateReason reason);

// The general message for a failed call: maintenance, the server out of reach, or its answer.
template <class Error>
ServiceFailure::Generic MessageOf(const backend::ClientBundleError<Error>& failure) {
  if (failure.Error == Error::ServiceUnavailable) return ServiceFailure::Generic::Maintenance;
  return failure.IsFailureToReach() ? ServiceFailure::Generic::Error : ServiceFailure::Generic::Refused;
}

// What the player hears of a tournament state in which the service is not worth asking.
ServiceFailure::Generic MessageOf(const contracts::LeaderboardInfo& info);

class ServiceTrouble final : public Injectable {
 public:
  // High shows the message at once; Normal after the popups already open.
  using Priority = navigation::PopupFlowPriority;

  // Nothing waits for the message.
  void Report(const ServiceFailure& failure, Priority priority = Priority::High) const;

  // The general message about maintenance, or about an error.
  void Show(contracts::ServiceUpdateReason reason, Priority priority = Priority::High) const;

  // Also tells the tournament and team states, which then retry by themselves.
  void Report(contracts::ServiceUpdateReason reason, Priority priority = Priority::High) const;

  // Also logs it.
  template <class Error>
  void Report(const backend::ClientBundleError<Error>& failure, Priority priority = Priority::High) const {
    log::Error("{}", failure.ToString());
    Report(ServiceFailure{MessageOf(failure), TroubleOf(failure.Error)}, priority);
  }

 private:
  void Show(const LocalizedString& message, Priority priority) const;

  Inject<hud::CommonInjectables> common_{*this};
  Inject<contracts::IServiceUpdateStream> serviceUpdates_{*this};
};

}  // namespace lorvane::screens
