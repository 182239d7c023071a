/*
 * Builds the yes-or-no popup and gives each display its own wording. DisplayMessage files the
 * three texts under a token and returns the answer stream for that same token. ConfigureExposer
 * later fetches the texts by token and writes them on the template.
 */
#include "navigation/popups/messages/confirmation_popup.h"

#include "engine/text/localized_label.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"

namespace lorvane::navigation {
namespace {

using presentation::Tone;

ConfirmCancelWithResultPopupFlowExposer BuildConfirmationPopup(presentation::Kit& kit) {
  return FillWithQuestion(kit.Popup());
}

}  // namespace

ConfirmCancelWithResultPopupFlowExposer FillWithQuestion(const presentation::PopupFrame& popup) {
  const auto message = popup.Body().Paragraph("message");
  const auto choices = popup.Body().Row("choices").FillWidth();
  const auto cancel = choices.Button("cancel", Tone::Quiet, Text("Common/No")).Width(0).Grow();
  const auto confirm = choices.Button("confirm", Tone::Confirm, Text("Common/Yes")).Width(0).Grow();
  // The order follows the exposer's fields, not the row, so confirm comes before cancel. Both are
  // Ref<Button>: a swap would still compile, and "Yes" would then answer false.
  return {{popup}, message, confirm, cancel, confirm.Caption(), cancel.Caption()};
}

Observable<bool> ConfirmCancelWithResultNormalPriorityPopupFlowEntity::DisplayMessage(
    LocalizedString message, LocalizedString confirmLabel, LocalizedString cancelLabel) {
  // A token that has a value keeps DisplayPopup from asking for a second display.
  return DisplayPopup(questions_.Add({std::move(message), std::move(confirmLabel), std::move(cancelLabel)}));
}

void ConfirmCancelWithResultNormalPriorityPopupFlowEntity::ConfigureExposer(
    PopupFlowToken token, ConfirmCancelWithResultPopupFlowExposer& exposer) {
  const Question question = questions_.GetConfigureData(token);
  ShowText(*exposer.MessageText, question.Message);
  // With only a confirm label given, this caption changes and the other stays at Common/No.
  if (!question.ConfirmLabel.IsEmpty()) ShowText(*exposer.ConfirmButtonText, question.ConfirmLabel);
  if (!question.CancelLabel.IsEmpty()) ShowText(*exposer.CancelButtonText, question.CancelLabel);
}

void ConfirmationPopupInstaller(Container& container) {
  BindPopupFlowEntity<ConfirmCancelWithResultNormalPriorityPopupFlowEntity>(container,
                                                                            BuildConfirmationPopup);
  // Passes no builder, because this kind shows the template bound just above.
  BindPopupFlowEntity<ConfirmCancelWithResultHighPriorityPopupFlowEntity>(container);
}

}  // namespace lorvane::navigation
