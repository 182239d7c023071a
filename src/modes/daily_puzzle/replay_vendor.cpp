/*
 * Handles a request to replay a puzzle, for coins or for a video. Both ways first ask whether the
 * board can be entered, then play the click and start the payment; neither starts the puzzle
 * itself.
 */
#include "modes/daily_puzzle/replay_vendor.h"

#include "contracts/ads/rewarded_video_streams.h"
#include "contracts/currency/bankruptcy_stream.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "navigation/views/i_navigation_manager.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::modes {

using contracts::CurrencyType;

void ReplayVendor::SellForCoins(const ReplayOffer& offer) const {
  // Checked before the charge, so that nobody pays for a game that cannot open.
  if (!CanEnterBoard()) return;
  common_->SfxController->PlayClick();
  const int cost = common_->Config().GetInt(offer.CostKey);
  // The cost goes in as a negative amount, and a refused transaction leads to the bankruptcy
  // stream with the offer's view.
  if (!common_->Wallet->TryTransaction(CurrencyType::Coins, offer.Reason, -cost))
    common_->BankruptcyStream->GoBankrupt(CurrencyType::Coins, offer.View);
}

void ReplayVendor::SellForVideo(const ReplayOffer& offer) const {
  if (!CanEnterBoard()) return;
  common_->SfxController->PlayClick();
  common_->RewardedVideoRequestedStream->RewardedVideoRequested({.Placement = offer.Placement});
}

bool ReplayVendor::CanEnterBoard() const {
  return common_->NavigationManager->CanGoTo(contracts::ViewEntityId::Game) ==
         navigation::TransitionResult::Valid;
}

}  // namespace lorvane::modes
