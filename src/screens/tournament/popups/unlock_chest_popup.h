// Opens the chests of a result, one after another.
#pragma once

#include <vector>

#include "navigation/popups/popup_flow_entity.h"
#include "navigation/popups/popup_flow_entity_data_delegate.h"
#include "screens/tournament/popups/unlock_chest_exposer.h"

namespace lorvane::screens {

class LeaderboardUnlockChestPopupFlowEntity final
    : public navigation::PopupFlowEntity<LeaderboardUnlockChestPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{
      .Id = navigation::PopupFlowEntityId::LeaderboardUnlockChest,
      .Address = "Leaderboard/UnlockChestPopup",
      .DuplicationType = navigation::PopupFlowDuplicationType::Additive};

  // Chests of an unknown level are left out. With none to show, the popup closes by itself.
  Observable<Unit> DisplayPopup(std::vector<OpenedChest> chests);

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  void OnBeforeOpen(navigation::PopupFlowToken, ExposerType& exposer) override {
    exposer.ChestOpenPlayableData.Play();
  }
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;
  Task<> NextReward(Ref<ExposerType> exposer, OpenedChest chest, CancellationToken cancellation);

  Inject<Assets> assets_{*this};
  navigation::PopupFlowEntityDataDelegate<std::vector<OpenedChest>> chests_{*this};
};

void LeaderboardUnlockChestPopupInstaller(Container& container);

}  // namespace lorvane::screens
