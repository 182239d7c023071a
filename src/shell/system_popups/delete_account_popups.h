// The two questions that come before an account is deleted.
#pragma once

#include "navigation/popups/kinds/confirm_cancel_popup.h"

namespace lorvane::backend {
class AuthController;
}

namespace lorvane::shell {

// The second and last question: a yes here deletes the account, and a no leaves it untouched. It
// has High priority, while the first question keeps the default.
class DeleteAccountConfirmationPopupFlowEntity final
    : public navigation::ConfirmCancelButtonPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::DeleteAccountConfirmation,
                                              .Address = "Popup/DeleteAccountConfirmationPopup",
                                              .Priority = navigation::PopupFlowPriority::High};

 private:
  void OnAnswered(navigation::PopupFlowToken token, bool confirmed) override;
  // Returns early on cancellation; otherwise it restarts the game whether or not the deletion
  // worked.
  Task<> DeleteAndRestart();

  Inject<backend::AuthController> authController_{*this};
};

// The first question. Its yes changes nothing in the account and merely leads on to the
// confirmation.
class DeleteAccountPopupFlowEntity final : public navigation::ConfirmCancelButtonPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::DeleteAccount,
                                              .Address = "Popup/DeleteAccountPopup"};

 private:
  void OnAnswered(navigation::PopupFlowToken token, bool confirmed) override;

  // Injected as the concrete flow, because OnAnswered calls Display on it directly.
  Inject<DeleteAccountConfirmationPopupFlowEntity> confirmation_{*this};
};

void DeleteAccountPopupsInstaller(Container& container);

}  // namespace lorvane::shell
