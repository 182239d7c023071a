/*
 * Shows messages that one OK button closes, with or without a title. For the untitled kinds, the
 * DisplayMessage overloads reduce their input to one finished string, which messages_ keeps until
 * ConfigureExposer writes it on the label. The titled kind keeps its two texts together instead.
 */
#include "navigation/popups/messages/message_popups.h"

#include <variant>

#include "foundation/utilities/localization_access.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"

namespace lorvane::navigation {
namespace {

using presentation::Kit;
using presentation::PopupFrame;
using presentation::Tone;

SimpleMessagePopupFlowExposer FillWithMessage(const PopupFrame& popup) {
  const auto body = popup.Body();
  // The inner braces fill the PopupFlowExposer base, then the label and the button follow in field
  // order.
  return {{popup}, body.Paragraph("message"), body.Button("ok", Tone::Confirm, Text("Common/OK"))};
}

SimpleMessagePopupFlowExposer BuildMessagePopup(Kit& kit) { return FillWithMessage(kit.Popup()); }

SimpleMessageWithTitlePopupFlowExposer BuildMessageWithTitlePopup(Kit& kit) {
  const auto popup = kit.Popup("title");
  // The untitled exposer is the base of this one, so its filler supplies all but the title.
  return {FillWithMessage(popup), popup.Title()};
}

}  // namespace

Observable<Unit> SimpleMessageNormalPriorityPopupFlowEntity::DisplayMessage(std::string message) {
  return messages_.Display(std::move(message));
}

Observable<Unit> SimpleMessageNormalPriorityPopupFlowEntity::DisplayMessage(const LocalizedString& message) {
  // The text is looked up at the call, not when the popup shows, so a display that waits its turn
  // keeps the wording of this moment.
  return DisplayMessage(localization_->Get(message));
}

Observable<Unit> SimpleMessageNormalPriorityPopupFlowEntity::DisplayMessage(const SimpleMessage& message) {
  return DisplayMessage(message.Message);
}

Observable<Unit> SimpleMessageNormalPriorityPopupFlowEntity::DisplayMessage(
    const SimpleLocalizedMessage& message) {
  return DisplayMessage(TableEntry(message.TableName, message.MessageKey));
}

Observable<Unit> SimpleMessageNormalPriorityPopupFlowEntity::DisplayMessage(
    const SimpleLocalizedParamMessage& message) {
  const LocalizedString entry = TableEntry(message.TableName, message.MessageKey);
  // The visit hands With the value in its own type rather than the variant. The filled entry then
  // goes through the LocalizedString overload, which turns it into a string.
  return DisplayMessage(
      std::visit([&](const auto& value) { return entry.With(value); }, message.MessageParam));
}

void SimpleMessageNormalPriorityPopupFlowEntity::ConfigureExposer(PopupFlowToken token,
                                                                  SimpleMessagePopupFlowExposer& exposer) {
  exposer.MessageText->SetText(messages_.GetConfigureData(token));
}

Observable<Unit> SimpleMessageWithTitlePopupFlowEntity::DisplayMessage(SimpleMessage message) {
  return messages_.Display(std::move(message));
}

void SimpleMessageWithTitlePopupFlowEntity::ConfigureExposer(
    PopupFlowToken token, SimpleMessageWithTitlePopupFlowExposer& exposer) {
  // The token picks the message of this display, as several may be pending.
  const SimpleMessage message = messages_.GetConfigureData(token);
  exposer.TitleText->SetText(message.Title);
  exposer.MessageText->SetText(message.Message);
}

void MessagePopupsInstaller(Container& container) {
  BindPopupFlowEntity<SimpleMessageNormalPriorityPopupFlowEntity>(container, BuildMessagePopup);
  // This kind and the next bring no builder: they show the template bound for the normal priority.
  BindPopupFlowEntity<SimpleMessageHighPriorityPopupFlowEntity>(container);
  BindPopupFlowEntity<SimpleMessageExtremePriorityPopupFlowEntity>(container);
  BindPopupFlowEntity<SimpleMessageWithTitlePopupFlowEntity>(container, BuildMessageWithTitlePopup);
}

}  // namespace lorvane::navigation
