/*
 * Fits the shared event notifications popup to the collection. The builder supplies the title, the
 * body and a stamp for the bell, while the constructor tells the base class which view, setting
 * and texts to use.
 */
#include "collections/cards/popups/notifications_popup.h"

#include "data/profile/user_data.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"

namespace lorvane::collections {
namespace {

using namespace presentation;

constexpr float CheckMarkSide = 88;

// Handed to the shared builder as a function, which calls it with the bell's box and gets the
// pinned mark back.
Ref<SceneObject> AddStamp(const Box& bell) {
  return bell.Picture("collection/stamp_complete", CheckMarkSide).Pin(anchor::BottomRight);
}

hud::EventNotificationsPopupFlowExposer BuildNotificationsPopup(Kit& kit) {
  return hud::BuildEventNotificationsPopup(kit, Text("Collection/Notifications/Title"),
                                           Text("Collection/Notifications/Body"), AddStamp);
}

}  // namespace

// The setting goes in as a pair of member pointers, so the base class can read and write it
// without knowing which one it is.
CollectionNotificationsPopupFlowEntity::CollectionNotificationsPopupFlowEntity()
    : EventNotificationsPopupFlowEntity({.View = contracts::ViewEntityId::Collection,
                                         .Enabled = &data::UserData::CollectionNotificationsEnabled,
                                         .SetEnabled = &data::UserData::SetCollectionNotificationsEnabled,
                                         .OnText = "Collection/Notifications/On",
                                         .OffText = "Collection/Notifications/Off"}) {}

void CollectionNotificationsPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<CollectionNotificationsPopupFlowEntity>(container, BuildNotificationsPopup);
}

}  // namespace lorvane::collections
