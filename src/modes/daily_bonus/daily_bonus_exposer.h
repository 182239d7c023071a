// The daily bonus popup's pages: the wrapped gift, each thing it may hold, and the offer to double coins.
#pragma once

#include "modes/daily_bonus/daily_bonus_data.h"
#include "navigation/popups/popup_flow_exposer.h"
#include "presentation/kit/kit.h"

namespace lorvane::modes {

struct DailyBonusPage {
  presentation::PlayableAssetData In;
  presentation::PlayableAssetData Loop;
};

struct DailyBonusPopupFlowExposer : navigation::PopupFlowExposer {
  // Fills in the reward's page, and gives it.
  const DailyBonusPage& PageFor(const DailyBonusData& bonus) const;

  Ref<Button> CollectButton;
  Ref<Button> ContinueToDoubleCoinsButton;
  Ref<Button> rewardedButton;
  Ref<Button> skipDiscountButton;
  Ref<Button> CloseHintDiscountButton;
  Ref<Button> CloseWateringCanButton;

  Ref<Label> coinsGained;
  Ref<Label> coinsDoubled;
  Ref<Label> waterCanGained;
  Ref<Label> hintDiscountOldCost;
  Ref<Label> hintDiscountNewCost;
  Ref<Label> hintDiscountDuration;

  presentation::PlayableAssetData CollectLoopPlayableData;
  DailyBonusPage Coins;
  DailyBonusPage DoubleCoins;
  DailyBonusPage HintDiscount;
  DailyBonusPage WaterCan;
};

DailyBonusPopupFlowExposer BuildDailyBonusPopup(presentation::Kit& kit);

}  // namespace lorvane::modes
