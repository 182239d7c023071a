// The bases of popups that ask a question. The back key counts as cancelling.
#pragma once

#include "navigation/popups/popup_flow_entity_data_delegate.h"

namespace lorvane::navigation {

struct SimpleConfirmCancelPopupFlowExposer : PopupFlowExposer {
  Ref<Button> ConfirmButton;
  Ref<Button> CancelButton;
};

enum class AfterChoice {
  AskAgain,
  // The buttons are no longer listened to, and the kind closes the display when it sees fit.
  LeaveOpen,
  Close,
};

// Any exposer with a `ConfirmButton` and a `CancelButton` will do. A `HeaderCloseButton` cancels too.
template <class Exposer = SimpleConfirmCancelPopupFlowExposer>
class ConfirmCancelButtonPopupFlowEntity : public PopupFlowEntity<Exposer> {
 public:
  Observable<Unit> DisplayPopup() { return this->DisplayAndGetClosedStream(); }

 protected:
  // The buttons are deaf while one of these runs.
  virtual Task<AfterChoice> OnConfirm(PopupFlowToken, CancellationToken) {
    return CompletedTask(AfterChoice::Close);
  }
  virtual Task<AfterChoice> OnCancel(PopupFlowToken, CancellationToken) {
    return CompletedTask(AfterChoice::Close);
  }
  // The choice that ended the asking, before the display closes.
  virtual void OnAnswered(PopupFlowToken, bool /*confirmed*/) {}

  Task<> LivingLoop(Ref<Exposer> exposer, PopupFlowToken token, CancellationToken cancellation) override {
    std::vector buttons{exposer->ConfirmButton, exposer->CancelButton};
    if constexpr (requires { exposer->HeaderCloseButton; }) buttons.push_back(exposer->HeaderCloseButton);

    bool confirmed = false;
    AfterChoice next = AfterChoice::AskAgain;
    while (next == AfterChoice::AskAgain) {
      confirmed = co_await this->WaitForButtonOrBack(token, buttons) == exposer->ConfirmButton;
      next = co_await (confirmed ? OnConfirm(token, cancellation) : OnCancel(token, cancellation));
    }
    OnAnswered(token, confirmed);
    if (next == AfterChoice::Close) co_await this->Close(token);
  }
};

template <class Exposer = SimpleConfirmCancelPopupFlowExposer>
class ConfirmCancelButtonWithResultPopupFlowEntity : public ConfirmCancelButtonPopupFlowEntity<Exposer> {
 public:
  // Whether the player confirmed, once that display has gone. With no token it asks for a display first.
  Observable<bool> DisplayPopup(PopupFlowToken token = {}) {
    return results_.WhenClosed(token.HasValue ? token : this->Display());
  }

 protected:
  void OnAnswered(PopupFlowToken token, bool confirmed) override { results_.AddData(token, confirmed); }

 private:
  PopupFlowEntityDataDelegate<bool> results_{*this};
};

}  // namespace lorvane::navigation
