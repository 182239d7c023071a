// Asks whether to leave the game, when the player goes back from a home screen that is at rest.
#pragma once

#include "navigation/popups/kinds/confirm_cancel_popup.h"

namespace lorvane::inline engine {
class AppLifecycle;
}
namespace lorvane::navigation {
class INavigationManager;
}

namespace lorvane::shell {

class QuitPopupFlowEntity final : public navigation::ConfirmCancelButtonPopupFlowEntity<>,
                                  public IInitializable {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::Quit,
                                              .Address = "Popup/QuitPopup"};

  void Initialize() override;

 private:
  Task<navigation::AfterChoice> OnConfirm(navigation::PopupFlowToken token,
                                          CancellationToken cancellation) override;
  bool IsRestingAtHome() const;

  Inject<navigation::INavigationManager> navigationManager_{*this};
  Inject<navigation::INavigationBackStream> backStream_{*this};
  Inject<AppLifecycle> lifecycle_{*this};
};

void QuitPopupInstaller(Container& container);

}  // namespace lorvane::shell
