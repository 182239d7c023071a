// The switch for the reminders of one kind of event, behind the header's bell on that event's view.
#pragma once

#include "contracts/navigation/view_entity_id.h"
#include "engine/text/localized_string.h"
#include "navigation/popups/kinds/close_button_popup.h"

namespace lorvane::inline engine {
class Label;
}

namespace lorvane::inline foundation {
class NativeGoToSettings;
}

namespace lorvane::data {
class UserData;
}

namespace lorvane::presentation {
class Box;
class ImprovedToggle;
class Kit;
}  // namespace lorvane::presentation

namespace lorvane::hud {

class CommonInjectables;

struct EventNotificationsPopupFlowExposer : navigation::CloseButtonPopupFlowExposer {
  Ref<presentation::ImprovedToggle> toggle;
  Ref<Label> notificationsText;
  Ref<SceneObject> checkmark;
};

// Which reminders the switch is for, and where.
struct EventReminders {
  contracts::ViewEntityId View{};
  bool (data::UserData::*Enabled)() const = nullptr;
  void (data::UserData::*SetEnabled)(const bool&) = nullptr;
  // The texts beside the switch.
  const char* OnText = "";
  const char* OffText = "";
};

// Opens from the header's bell on its event's view. While the device forbids notifications, the same button
// asks for them instead.
class EventNotificationsPopupFlowEntity
    : public navigation::CloseButtonPopupFlowEntity<EventNotificationsPopupFlowExposer>,
      public IInitializable {
 public:
  void Initialize() override;

 protected:
  explicit EventNotificationsPopupFlowEntity(EventReminders reminders) : reminders_(reminders) {}

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  void Describe(const ExposerType& exposer, bool enabled) const;

  EventReminders reminders_;
  Inject<CommonInjectables> common_{*this};
  Inject<NativeGoToSettings> deviceSettings_{*this};
};

// `AddMark` puts on the bell's corner what shows while the reminders are on.
EventNotificationsPopupFlowExposer BuildEventNotificationsPopup(
    presentation::Kit& kit, const LocalizedString& title, const LocalizedString& body,
    Ref<SceneObject> (*AddMark)(const presentation::Box& bell));

}  // namespace lorvane::hud
