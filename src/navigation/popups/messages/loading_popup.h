// Covers a wait that the player must not interact through.
#pragma once

#include <optional>

#include "navigation/popups/popup_flow_entity_data_delegate.h"

namespace lorvane::navigation {

// The caller cancels `work` when the wait is over, whether or not the popup has shown yet.
class LoadingPopupFlowEntity final : public PopupFlowEntity<PopupFlowExposer> {
 public:
  static constexpr PopupKind Kind{.Id = PopupFlowEntityId::Loading,
                                  .Address = "Popup/LoadingPopup",
                                  .Priority = PopupFlowPriority::High,
                                  .DuplicationType = PopupFlowDuplicationType::Additive};

  void DisplayNow(const CancellationToken& work);
  // A quick answer never flashes the popup.
  void DisplayWithNetworkDelay(const CancellationToken& work);

 private:
  Task<> DisplayAfter(Seconds delay, CancellationToken work);
  Task<> LivingLoop(Ref<PopupFlowExposer> exposer, PopupFlowToken token,
                    CancellationToken cancellation) override;

  PopupFlowEntityDataDelegate<std::optional<CancellationToken>> works_{*this};
};

void LoadingPopupInstaller(Container& container);

}  // namespace lorvane::navigation
