// The switch for the tournament's reminders, behind the header's bell.
#pragma once

#include "hud/events/event_notifications_popup.h"

namespace lorvane::screens {

class LeaderboardNotificationsPopupFlowEntity final : public hud::EventNotificationsPopupFlowEntity {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LeaderboardNotifications,
                                              .Address = "Leaderboard/NotificationsPopup"};

  LeaderboardNotificationsPopupFlowEntity();
};

void LeaderboardNotificationsPopupInstaller(Container& container);

}  // namespace lorvane::screens
