// The gift for a player who comes back: coins, and watering cans once those are unlocked.
#pragma once

#include "engine/ui/label.h"
#include "hud/common_injectables.h"
#include "navigation/popups/popup_flow_entity_data_delegate.h"

namespace lorvane::engagement {

// Holds the widgets and also the gift promised on them. Configure writes both together, and the
// entity's Collect reads the amounts back from here rather than from the labels.
struct WelcomeBackPopupFlowExposer : navigation::PopupFlowExposer {
  // Shared by the label and the transaction, so that the number shown and the number paid cannot
  // differ.
  static constexpr int WateringCanRewardCount = 10;

  void Configure(int gain, bool wateringCanUnlocked);

  Ref<Label> CoinsGained;
  Ref<Label> WateringCanGained;
  // The whole column of the cans, picture and amount, so that one switch hides both.
  Ref<SceneObject> WateringCanGift;
  // Shown when WateringCanGift is hidden, and hidden when it is shown.
  Ref<SceneObject> Decoration;
  Ref<Label> WelcomeText;
  Ref<Button> CollectButton;
  int Gain = 0;
  bool IsGainingWateringCan = false;
};

WelcomeBackPopupFlowExposer BuildWelcomeBackPopup(presentation::Kit& kit);

// The back key collects too.
class WelcomeBackPopupFlowEntity final : public navigation::PopupFlowEntity<WelcomeBackPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::WelcomeBack,
                                              .Address = "Popup/WelcomeBackPopup"};

  Observable<Unit> DisplayPopup(int coins) { return gains_.Display(coins); }

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;
  // The exposer reference is taken by value, so the coroutine holds its own copy while the coins
  // fly.
  Task<> Collect(Ref<ExposerType> exposer, CancellationToken cancellation);

  Inject<hud::CommonInjectables> common_{*this};
  // The optional tells a display without data from a gift of 0 coins: LivingLoop tests for
  // presence, not for the amount.
  navigation::PopupFlowEntityDataDelegate<std::optional<int>> gains_{*this};
};

}  // namespace lorvane::engagement
