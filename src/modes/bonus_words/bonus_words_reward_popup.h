// Pays for a full set of bonus words, and offers a video that pays as much again.
#pragma once

#include "engine/ui/label.h"
#include "hud/wallet/wallet_behaviour.h"
#include "navigation/popups/popup_flow_entity_data_delegate.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::modes {

class IBonusWordsRewardClaimedStream;

// BuildBonusWordsRewardPopup fills this by position. RewardedButton comes before ContinueButton,
// and both have the same type, so swapping them would compile but start the video from the wrong
// button.
struct BonusWordsRewardPopupFlowExposer : navigation::PopupFlowExposer {
  Ref<hud::WalletBehaviour> Counter;
  // The picture of the pile, where the flight of coins to the counter starts.
  Ref<SceneObject> CoinsAnimationSource;
  Ref<Label> MainText;
  Ref<Button> RewardedButton;
  Ref<Label> RewardedButtonText;
  Ref<Button> ContinueButton;
};

class BonusWordsRewardPopupFlowEntity final
    : public navigation::PopupFlowEntity<BonusWordsRewardPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::BonusWordsReward,
                                              .Address = "BonusWords/BonusWordsRewardPopup"};

  // The reward is a number of coins. ConfigureExposer reads it for the labels and LivingLoop reads
  // it again for the payment, both through the token.
  Observable<Unit> Display(int reward) { return coins_.Display(reward); }

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;
  // Called once by LivingLoop, for either button or for going back. Completes when the coins'
  // flight time is over.
  Task<> Pay(int coins, Ref<ExposerType> exposer, CancellationToken cancellation);

  Inject<hud::CommonInjectables> common_{*this};
  // Fires after the pending count has been reset and the wallet transaction added.
  Inject<IBonusWordsRewardClaimedStream> claimed_{*this};
  navigation::PopupFlowEntityDataDelegate<int> coins_{*this};
};

BonusWordsRewardPopupFlowExposer BuildBonusWordsRewardPopup(presentation::Kit& kit);

}  // namespace lorvane::modes
