/*
 * Fits the shared notifications popup to the tournament by supplying its texts, its checkmark and
 * the user setting it switches. The layout and the flow come from the shared builder and base
 * class.
 */
#include "screens/tournament/popups/notifications_popup.h"

#include "data/profile/user_data.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"

namespace lorvane::screens {
namespace {

using namespace presentation;

// Passed to the shared builder as a function, so that the builder can call it with the bell it has
// made. The mark is pinned to the bell's corner and returned as a scene object.
Ref<SceneObject> AddCheckmark(const Box& bell) {
  const Box checkmark = bell.Pill(Surface::Gold, "checkmark").Padding(look::Step).Pin(anchor::BottomRight);
  checkmark.Icon("icons/check");
  return checkmark;
}

hud::EventNotificationsPopupFlowExposer BuildNotificationsPopup(Kit& kit) {
  return hud::BuildEventNotificationsPopup(kit, Text("Tournament/Notifications/Title"),
                                           Text("Tournament/Notifications/Body"), AddCheckmark);
}

}  // namespace

// The setting is given as a pair of pointers to UserData methods. Both must name the same setting,
// or the switch would show one value and change another.
LeaderboardNotificationsPopupFlowEntity::LeaderboardNotificationsPopupFlowEntity()
    : EventNotificationsPopupFlowEntity({.View = contracts::ViewEntityId::Leaderboard,
                                         .Enabled = &data::UserData::LeaderboardNotificationsEnabled,
                                         .SetEnabled = &data::UserData::SetLeaderboardNotificationsEnabled,
                                         .OnText = "Tournament/Notifications/On",
                                         .OffText = "Tournament/Notifications/Off"}) {}

void LeaderboardNotificationsPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<LeaderboardNotificationsPopupFlowEntity>(container, BuildNotificationsPopup)
      .WithShowStream();
}

}  // namespace lorvane::screens
