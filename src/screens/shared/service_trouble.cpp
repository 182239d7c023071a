#include "screens/shared/service_trouble.h"

#include "hud/common_injectables.h"
#include "navigation/popups/messages/message_popups.h"

namespace lorvane::screens {

void ServiceTrouble::Show(contracts::ServiceUpdateReason reason, Message when) const {
  const LocalizedString& message = reason == contracts::ServiceUpdateReason::ServerMaintenance
                                       ? *common_->GenericServiceMaintenanceMessage
                                       : *common_->GenericServiceErrorMessage;
  if (when == Message::Now) {
    common_->SimpleHighPriorityPopupFlowEntity->DisplayMessage(message);
  } else {
    common_->SimpleNormalMessagePopupEntity->DisplayMessage(message);
  }
}

void ServiceTrouble::Report(contracts::ServiceUpdateReason reason, Message when) const {
  serviceUpdates_->OnNext(reason);
  Show(reason, when);
}

}  // namespace lorvane::screens
