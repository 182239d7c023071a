// A pause in the middle of a level: an interstitial, and a few coins for sitting through it.
#pragma once

#include "data/level/level_data.h"
#include "navigation/popups/popup_flow_entity.h"

namespace lorvane::inline engine {
class Label;
}

namespace lorvane::data {
struct FoundWordData;
}

namespace lorvane::contracts {
class IInterstitialHiddenStream;
}

namespace lorvane::hud {
class CommonInjectables;
class WalletBehaviour;
}  // namespace lorvane::hud

namespace lorvane::game {

struct CoffeeBreakPopupFlowExposer : navigation::PopupFlowExposer {
  void SetReward(int amount) const;
  void SetState(bool gained) const;

  // Stands in for the header's counter, which is behind the dim.
  Ref<hud::WalletBehaviour> HeaderWallet;
  Ref<Label> rewardText;
  Ref<SceneObject> CoinsAnimationSource;
  std::vector<Ref<SceneObject>> BeforeComponents;
  std::vector<Ref<SceneObject>> AfterComponents;
};

class CoffeeBreakPopupFlowEntity final : public navigation::PopupFlowEntity<CoffeeBreakPopupFlowExposer>,
                                         public IInitializable {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::CoffeeBreak,
                                              .Address = "Popup/CoffeeBreak"};
  static constexpr int Reward = 2;

  void Initialize() override;

 private:
  bool IsDue(const data::FoundWordData& word, const data::LevelData& level) const;
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;
  // Whether it was shown to its end, in time.
  Task<bool> ShowInterstitial(CancellationToken cancellation);
  Task<> Pay(Ref<ExposerType> exposer, CancellationToken cancellation);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<contracts::IInterstitialHiddenStream> interstitialHiddenStream_{*this};
};

// The game has no coffee breaks for now: calling this in the game scene is all it takes to turn them on.
void CoffeeBreakInstaller(Container& container);

}  // namespace lorvane::game
