// Popups that tell the player something, for those who need no template of their own.
#pragma once

#include <string>

#include "engine/text/localized_string.h"
#include "engine/ui/label.h"
#include "navigation/popups/kinds/close_button_popup.h"
#include "navigation/popups/popup_flow_entity_data_delegate.h"

namespace lorvane::inline engine {
// The name is enough for the member below. Only the .cpp calls it and needs the full type.
class Localization;
}

namespace lorvane::navigation {

// Finished text, shown as it stands with no lookup.
struct SimpleMessage {
  std::string Title;
  std::string Message;
};

// Both keys belong to the one table named here.
struct SimpleLocalizedMessage {
  std::string TableName;
  std::string TitleKey;
  std::string MessageKey;
};

// As above, with one argument for each text. TitleParam stands before MessageKey, which matters
// when the fields are filled by position.
struct SimpleLocalizedParamMessage {
  std::string TableName;
  std::string TitleKey;
  TextArgument::Value TitleParam;
  std::string MessageKey;
  TextArgument::Value MessageParam;
};

// LivingLoop in the base class reads CloseButton by that name, so renaming it breaks the build.
struct SimpleMessagePopupFlowExposer : PopupFlowExposer {
  Ref<Label> MessageText;
  Ref<Button> CloseButton;
};

struct SimpleMessageWithTitlePopupFlowExposer : SimpleMessagePopupFlowExposer {
  Ref<Label> TitleText;
};

// Shows no title. Each DisplayMessage returns the closed stream of a display of its own.
class SimpleMessageNormalPriorityPopupFlowEntity
    : public CloseButtonPopupFlowEntity<SimpleMessagePopupFlowExposer> {
 public:
  // The template is bound and looked up under this address, so the higher priorities rely on it
  // too.
  static constexpr PopupKind Kind{.Id = PopupFlowEntityId::SimpleMessageNormal,
                                  .Address = "SimpleMessagePopup",
                                  .DuplicationType = PopupFlowDuplicationType::Additive};

  // The other overloads end here, with their text already resolved.
  Observable<Unit> DisplayMessage(std::string message);
  Observable<Unit> DisplayMessage(const LocalizedString& message);
  Observable<Unit> DisplayMessage(const SimpleMessage& message);
  Observable<Unit> DisplayMessage(const SimpleLocalizedMessage& message);
  Observable<Unit> DisplayMessage(const SimpleLocalizedParamMessage& message);

 private:
  void ConfigureExposer(PopupFlowToken token, SimpleMessagePopupFlowExposer& exposer) override;

  Inject<Localization> localization_{*this};
  // Holds plain strings, so nothing is left to translate when the popup is configured.
  PopupFlowEntityDataDelegate<std::string> messages_{*this};
};

class SimpleMessageHighPriorityPopupFlowEntity final : public SimpleMessageNormalPriorityPopupFlowEntity {
 public:
  // Hides the inherited Kind. Binding reads Entity::Kind, so without this line the class would be
  // registered with the normal id and priority.
  static constexpr PopupKind Kind = SimpleMessageNormalPriorityPopupFlowEntity::Kind.As(
      PopupFlowEntityId::SimpleMessageHigh, PopupFlowPriority::High);
};

class SimpleMessageExtremePriorityPopupFlowEntity final : public SimpleMessageNormalPriorityPopupFlowEntity {
 public:
  static constexpr PopupKind Kind = SimpleMessageNormalPriorityPopupFlowEntity::Kind.As(
      PopupFlowEntityId::SimpleMessageExtreme, PopupFlowPriority::Extreme);
};

// Has its own exposer type, which ConfigureExposer takes as a parameter, so it derives from the
// close button base and not from the untitled kind.
class SimpleMessageWithTitlePopupFlowEntity final
    : public CloseButtonPopupFlowEntity<SimpleMessageWithTitlePopupFlowExposer> {
 public:
  static constexpr PopupKind Kind{.Id = PopupFlowEntityId::SimpleMessageWithTitle,
                                  .Address = "SimpleMessageWithTitlePopup",
                                  .DuplicationType = PopupFlowDuplicationType::Additive};

  Observable<Unit> DisplayMessage(SimpleMessage message);

 private:
  void ConfigureExposer(PopupFlowToken token, SimpleMessageWithTitlePopupFlowExposer& exposer) override;

  // Title and message are stored as one value, so a display cannot mix the texts of two calls.
  PopupFlowEntityDataDelegate<SimpleMessage> messages_{*this};
};

void MessagePopupsInstaller(Container& container);

}  // namespace lorvane::navigation
