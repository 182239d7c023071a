#include "navigation/popups/kinds/event_popup.h"

#include "contracts/level/game_entry.h"

namespace lorvane::navigation {

// Navigation refuses to move while a popup is open, so the board comes after the close.
Task<> EventPopupFlowEntity::LivingLoop(Ref<ExposerType> exposer, PopupFlowToken token,
                                        CancellationToken cancellation) {
  confirmed_ = false;
  co_await ConfirmCancelButtonWithResultPopupFlowEntity::LivingLoop(exposer, token, cancellation);
  if (confirmed_) game_->GoFromEventPopup();
}

void EventPopupFlowEntity::OnAnswered(PopupFlowToken token, bool confirmed) {
  confirmed_ = confirmed;
  ConfirmCancelButtonWithResultPopupFlowEntity::OnAnswered(token, confirmed);
}

}  // namespace lorvane::navigation
