// A yes-or-no question, for those who need no template of their own.
#pragma once

#include "engine/text/localized_string.h"
#include "engine/ui/label.h"
#include "navigation/popups/kinds/confirm_cancel_popup.h"

namespace lorvane::navigation {

struct ConfirmCancelWithResultPopupFlowExposer : PopupFlowExposer {
  Ref<Label> MessageText;
  Ref<Button> ConfirmButton;
  Ref<Button> CancelButton;
  Ref<Label> ConfirmButtonText;
  Ref<Label> CancelButtonText;
};

// Adds the message, and under it "No" and "Yes" side by side.
ConfirmCancelWithResultPopupFlowExposer FillWithQuestion(const presentation::PopupFrame& popup);

class ConfirmCancelWithResultNormalPriorityPopupFlowEntity
    : public ConfirmCancelButtonWithResultPopupFlowEntity<ConfirmCancelWithResultPopupFlowExposer> {
 public:
  static constexpr PopupKind Kind{.Id = PopupFlowEntityId::ConfirmCancelNormal,
                                  .Address = "ConfirmCancelPopup",
                                  .DuplicationType = PopupFlowDuplicationType::Additive};

  // Whether the player confirmed. A button that is given no label keeps the template's.
  Observable<bool> DisplayMessage(LocalizedString message, LocalizedString confirmLabel = {},
                                  LocalizedString cancelLabel = {});

 private:
  struct Question {
    LocalizedString Message;
    LocalizedString ConfirmLabel;
    LocalizedString CancelLabel;
  };

  void ConfigureExposer(PopupFlowToken token, ConfirmCancelWithResultPopupFlowExposer& exposer) override;

  PopupFlowEntityDataDelegate<Question> questions_{*this};
};

class ConfirmCancelWithResultHighPriorityPopupFlowEntity final
    : public ConfirmCancelWithResultNormalPriorityPopupFlowEntity {
 public:
  static constexpr PopupKind Kind = ConfirmCancelWithResultNormalPriorityPopupFlowEntity::Kind.As(
      PopupFlowEntityId::ConfirmCancelHigh, PopupFlowPriority::High);
};

void ConfirmationPopupInstaller(Container& container);

}  // namespace lorvane::navigation
