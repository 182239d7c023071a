// Offers coins for a video to a player who leaves the shop empty-handed.
#pragma once

#include "engine/ui/label.h"
#include "navigation/popups/popup_flow_entity.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::economy {

// BuildPostShopPopup fills this by position. Both buttons have the same type, so swapping them
// would still compile but exchange what they do.
struct PostShopPopupFlowExposer : navigation::PopupFlowExposer {
  Ref<Button> CloseButton;
  Ref<Label> RewardedVideoRewardAmount;
  Ref<Button> RewardedVideoButton;
};

class PostShopPopupFlowEntity final : public navigation::PopupFlowEntity<PostShopPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::ShopPostShop,
                                              .Address = "Shop/PostShopPopup",
                                              .LoadBlockNavigation = false};

  // Signals the close whether or not a video was chosen, so it does not tell the caller that coins
  // were earned.
  Observable<Unit> DisplayPopup() { return DisplayAndGetClosedStream(); }

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;
  // Takes the amount by value, so a reward change during the wait does not alter the request.
  Task<> RequestVideo(int coins);

  Inject<hud::CommonInjectables> common_{*this};
  // Empty until the first reward amount arrives, which is different from an offer of 0 coins.
  std::optional<int> coins_;
};

void PostShopPopupInstaller(Container& container);

}  // namespace lorvane::economy
