// The base of the popups that announce a timed event. Confirming leads onto the board.
#pragma once

#include "navigation/popups/kinds/confirm_cancel_popup.h"

namespace lorvane::contracts {
class IGameEntry;
}

namespace lorvane::navigation {

class EventPopupFlowEntity : public ConfirmCancelButtonWithResultPopupFlowEntity<> {
 protected:
  Task<> LivingLoop(Ref<ExposerType> exposer, PopupFlowToken token, CancellationToken cancellation) override;
  void OnAnswered(PopupFlowToken token, bool confirmed) override;

 private:
  Inject<contracts::IGameEntry> game_{*this};
  // The answer of the display in progress.
  bool confirmed_ = false;
};

}  // namespace lorvane::navigation
