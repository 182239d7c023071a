// What is new in an update, with the coins that thank the player for taking it.
#pragma once

#include "engagement/update_reward/update_reward_list.h"
#include "engine/ui/label.h"
#include "hud/common_injectables.h"
#include "navigation/popups/popup_flow_entity_data_delegate.h"

namespace lorvane::engagement {

// Carries the popup's widgets from BuildUpdateRewardPopup, which returns it, to the entity, whose
// ConfigureExposer and LivingLoop are handed it back as ExposerType.
struct UpdateRewardPopupFlowExposer : navigation::PopupFlowExposer {
  Ref<Label> CoinsGained;
  Ref<Label> UpdateMessage;
  Ref<Button> CollectButton;
};

UpdateRewardPopupFlowExposer BuildUpdateRewardPopup(presentation::Kit& kit);

// The back key collects too.
class UpdateRewardPopupFlowEntity final : public navigation::PopupFlowEntity<UpdateRewardPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{
      .Id = navigation::PopupFlowEntityId::UpdateReward,
      .Address = "Popup/UpdateRewardPopup",
      .DuplicationType = navigation::PopupFlowDuplicationType::Additive};

  // The reward goes into rewards_ rather than a member of its own, and the caller gets the stream
  // of that display.
  Observable<Unit> DisplayPopup(const UpdateRewardData& reward) { return rewards_.Display(reward); }

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;
  // The reward and the button come by value, because a coroutine keeps its own copies of such
  // parameters while it is suspended; references could outlive what they point to.
  Task<> Collect(UpdateRewardData reward, Ref<Button> from, CancellationToken cancellation);

  Inject<hud::CommonInjectables> common_{*this};
  // The optional keeps "no reward" apart from a reward that happens to be empty.
  navigation::PopupFlowEntityDataDelegate<std::optional<UpdateRewardData>> rewards_{*this};
};

}  // namespace lorvane::engagement
