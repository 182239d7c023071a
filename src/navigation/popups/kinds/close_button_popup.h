// The base of popups that only wait to be closed, by their button or the back key.
#pragma once

#include "navigation/popups/popup_flow_entity.h"

namespace lorvane::navigation {

struct CloseButtonPopupFlowExposer : PopupFlowExposer {
  Ref<Button> CloseButton;
};

// Any exposer with a `CloseButton` will do.
template <class Exposer = CloseButtonPopupFlowExposer>
class CloseButtonPopupFlowEntity : public PopupFlowEntity<Exposer> {
 public:
  Observable<Unit> DisplayPopup() { return this->DisplayAndGetClosedStream(); }

 protected:
  Task<> LivingLoop(Ref<Exposer> exposer, PopupFlowToken token, CancellationToken) override {
    co_await this->WaitForButtonOrBack(token, {exposer->CloseButton});
    co_await this->Close(token);
  }
};

}  // namespace lorvane::navigation
