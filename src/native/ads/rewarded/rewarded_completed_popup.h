// The popups that pay the coins of a watched video. The loop popup also offers one more video.
#pragma once

#include "contracts/ads/rewarded_video_streams.h"
#include "engine/ui/label.h"
#include "navigation/popups/popup_flow_entity.h"
#include "navigation/popups/popup_flow_entity_data_delegate.h"

namespace lorvane::hud {
class CommonInjectables;
class WalletBehaviour;
}  // namespace lorvane::hud

namespace lorvane::native {

enum class RewardCompletedType { AdVideo = 1, OfferWall, Survey };

struct RewardedCompletedPopupFlowExposer : navigation::PopupFlowExposer {
  Ref<Label> MainText;
  Ref<SceneObject> CongratsTextRewarded, CongratsTextOfferWall, CongratsTextSurvey;
  Ref<SceneObject> CoinsAnimationSource;
  Ref<hud::WalletBehaviour> CoinsCounter;
  Ref<Button> ContinueButton;
  // Only the loop popup has these two.
  Ref<Button> RewardedButton;
  Ref<Label> RewardedButtonText;

  void SetReward(RewardCompletedType completedType, int coins) const;
};

class RewardedCompletedPopupFlowEntity
    : public navigation::PopupFlowEntity<RewardedCompletedPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{
      .Id = navigation::PopupFlowEntityId::RewardedCompleted,
      .Address = "Popup/RewardedCompletedPopup",
      .Priority = navigation::PopupFlowPriority::High,
      .DuplicationType = navigation::PopupFlowDuplicationType::Additive};

  // The request is reported as completed once its coins have landed.
  Observable<Unit> DisplayPopup(int reward, RewardCompletedType completedType,
                                const contracts::RewardedRequestData& request);

 private:
  struct Data {
    int CoinsRewardAmount = 0;
    RewardCompletedType CompletedType = RewardCompletedType::AdVideo;
    contracts::RewardedRequestData Request;
  };

  void ConfigureExposer(navigation::PopupFlowToken token,
                        RewardedCompletedPopupFlowExposer& exposer) override;
  Task<> LivingLoop(Ref<RewardedCompletedPopupFlowExposer> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;
  Task<> Credit(Ref<RewardedCompletedPopupFlowExposer> exposer, Data data, CancellationToken cancellation);

  Inject<hud::CommonInjectables> common_{*this};
  navigation::PopupFlowEntityDataDelegate<Data> dataDelegate_{*this};
};

// If the player takes its offer, the request is answered by the next video instead.
class RewardedCompletedLoopPopupFlowEntity final : public RewardedCompletedPopupFlowEntity {
 public:
  static constexpr navigation::PopupKind Kind{
      .Id = navigation::PopupFlowEntityId::RewardedCompletedLoop,
      .Address = "Popup/RewardedCompletedLoopPopup",
      .Priority = navigation::PopupFlowPriority::High,
      .DuplicationType = navigation::PopupFlowDuplicationType::Additive};
};

void RewardedPopupsInstaller(Container& container);

}  // namespace lorvane::native
