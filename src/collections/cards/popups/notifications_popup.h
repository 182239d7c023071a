// Lets the player choose whether to be reminded of collection events.
#pragma once

#include "hud/events/event_notifications_popup.h"

namespace lorvane::collections {

class CollectionNotificationsPopupFlowEntity final : public hud::EventNotificationsPopupFlowEntity {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::CollectionNotifications,
                                              .Address = "Collection/NotificationsPopup"};

  CollectionNotificationsPopupFlowEntity();
};

void CollectionNotificationsPopupInstaller(Container& container);

}  // namespace lorvane::collections
