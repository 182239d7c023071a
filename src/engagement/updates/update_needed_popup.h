// Sends the player to the store for a newer version. Only an optional update can be put off.
#pragma once

#include "contracts/session/update_prompt.h"
#include "engine/ui/label.h"
#include "navigation/popups/kinds/confirm_cancel_popup.h"

namespace lorvane::inline foundation {
class Settings;
}
namespace lorvane::platform {
class IDevice;
}

namespace lorvane::engagement {

// Adds to the confirm and cancel buttons of the base the one text that changes between an optional
// and a mandatory update.
struct UpdateNeededPopupFlowExposer : navigation::SimpleConfirmCancelPopupFlowExposer {
  Ref<Label> Message;
};

// One object plays two parts: the popup itself, and the prompt that other code can question
// through IUpdatePrompt. Both rest on showCancel_.
class UpdateNeededPopupFlowEntity final
    : public navigation::ConfirmCancelButtonPopupFlowEntity<UpdateNeededPopupFlowExposer>,
      public contracts::IUpdatePrompt {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::UpdateNeeded,
                                              .Address = "Popup/UpdateNeededPopup"};

  Observable<Unit> DisplayPopup(bool isMinimumVersion);
  // Describes the latest DisplayPopup call. Before the first call it answers true, since
  // showCancel_ starts as false.
  bool IsMandatoryUpdate() const override { return !showCancel_; }

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  Task<navigation::AfterChoice> OnConfirm(navigation::PopupFlowToken token,
                                          CancellationToken cancellation) override;

  Inject<platform::IDevice> device_{*this};
  Inject<Settings> settings_{*this};
  // Belongs to the entity and not to a single display, so a new DisplayPopup call overwrites it.
  bool showCancel_ = false;
};

void UpdateNeededInstaller(Container& container);

}  // namespace lorvane::engagement
