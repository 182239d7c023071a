// Announces a collection event, and leads onto the board if the player accepts.
#pragma once

#include "navigation/popups/kinds/confirm_cancel_popup.h"

namespace lorvane::contracts {
class IGameEntry;
}

namespace lorvane::collections {

class CollectionEventPopupFlowEntity final
    : public navigation::ConfirmCancelButtonWithResultPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::CollectionEvent,
                                              .Address = "Collection/EventPopup"};

 private:
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;
  void OnAnswered(navigation::PopupFlowToken token, bool confirmed) override;

  Inject<contracts::IGameEntry> game_{*this};
  bool confirmed_ = false;
};

void CollectionEventPopupInstaller(Container& container);

}  // namespace lorvane::collections
