// Announces a collection event, and leads onto the board if the player accepts.
#pragma once

#include "navigation/popups/kinds/event_popup.h"

namespace lorvane::collections {

class CollectionEventPopupFlowEntity final : public navigation::EventPopupFlowEntity {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::CollectionEvent,
                                              .Address = "Collection/EventPopup"};
};

void CollectionEventPopupInstaller(Container& container);

}  // namespace lorvane::collections
