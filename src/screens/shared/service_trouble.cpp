/*
 * Turns a failed call into what the player reads and what the state controllers hear. The public
 * ways in all lead to Report for a ServiceFailure, which sends the update, if there is one, and
 * settles on a text; the private Show then picks the popup by priority.
 */
#include "screens/shared/service_trouble.h"

#include "hud/common_injectables.h"
#include "navigation/popups/messages/message_popups.h"

namespace lorvane::screens {

using contracts::ServiceUpdateReason;
using Generic = ServiceFailure::Generic;

ServiceFailure FailureOf(ServiceUpdateReason reason) {
  return {reason == ServiceUpdateReason::ServerMaintenance ? Generic::Maintenance : Generic::Error, reason};
}

Generic MessageOf(const contracts::LeaderboardInfo& info) {
  using enum contracts::LeaderboardState;
  if (info.State == ServerMaintenance) return Generic::Maintenance;
  // Nothing known yet is most likely a server out of reach; any other failure was the server's answer.
  if (info.State == Unknown || (info.State == ServiceError && info.ServerOutOfReach)) return Generic::Error;
  return Generic::Refused;
}

void ServiceTrouble::Report(const ServiceFailure& failure, Priority priority) const {
  if (failure.Update) serviceUpdates_->OnNext(*failure.Update);
  // A message of its own replaces the general ones.
  if (const auto* message = std::get_if<LocalizedString>(&failure.Message)) return Show(*message, priority);

  // Silence matches none of the cases below, so it can send an update without a popup.
  const Generic generic = std::get<Generic>(failure.Message);
  if (generic == Generic::Error) Show(*common_->GenericServiceErrorMessage, priority);
  if (generic == Generic::Maintenance) Show(*common_->GenericServiceMaintenanceMessage, priority);
  if (generic == Generic::Refused) Show(*common_->GenericServiceRefusedMessage, priority);
}

void ServiceTrouble::Show(ServiceUpdateReason reason, Priority priority) const {
  // Only the message is passed on and Update stays empty, so the state controllers are not told.
  // That is the difference from Report with the same reason.
  Report(ServiceFailure{FailureOf(reason).Message}, priority);
}

void ServiceTrouble::Report(ServiceUpdateReason reason, Priority priority) const {
  Report(FailureOf(reason), priority);
}

void ServiceTrouble::Show(const LocalizedString& message, Priority priority) const {
  if (priority == Priority::Normal) common_->SimpleNormalMessagePopupEntity->DisplayMessage(message);
  if (priority == Priority::High) common_->SimpleHighPriorityPopupFlowEntity->DisplayMessage(message);
  if (priority == Priority::Extreme) common_->SimpleExtremeMessagePopupEntity->DisplayMessage(message);
}

}  // namespace lorvane::screens
