/*
 * Shows an update's gift and pays it out. The reward travels with the popup's token:
 * ConfigureExposer displays it, and LivingLoop waits for the player and passes it to Collect,
 * which credits the coins and moves the profile's last seen index.
 */
#include "engagement/update_reward/update_reward_popup.h"

#include <algorithm>

#include "data/profile/user_data.h"
#include "engine/text/localized_label.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "presentation/currency/add_currency_data.h"
#include "presentation/kit/kit.h"

namespace lorvane::engagement {

using navigation::PopupFlowToken;

UpdateRewardPopupFlowExposer BuildUpdateRewardPopup(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("UpdateReward/Title"));
  const auto body = popup.Body();
  body.Picture("coins/pile").Glow();
  // The braced list is evaluated in order, so amount, message and button are created from top to
  // bottom.
  return {{popup},
          body.Amount("amount"),
          body.Paragraph("message"),
          body.Button("collect", presentation::Tone::Confirm, Text("Common/Collect"))};
}

void UpdateRewardPopupFlowEntity::ConfigureExposer(PopupFlowToken token, ExposerType& exposer) {
  // A token without data falls back on an empty reward, shown as "+0" with no message.
  const UpdateRewardData reward = rewards_.GetConfigureData(token).value_or(UpdateRewardData{});
  exposer.CoinsGained->SetText(fmt::format("+{}", reward.CoinsReward));
  ShowText(*exposer.UpdateMessage, reward.UpdateMessage);
}

Task<> UpdateRewardPopupFlowEntity::LivingLoop(Ref<ExposerType> exposer, PopupFlowToken token,
                                               CancellationToken cancellation) {
  // Without a reward there is nothing to wait for, and the popup closes at once.
  if (const auto reward = rewards_.GetLivingLoopData(token, false)) {
    // The answer is not looked at: going back collects the gift just as the button does.
    co_await WaitForButtonOrBack(token, {exposer->CollectButton});
    co_await Collect(*reward, exposer->CollectButton, cancellation);
  }
  co_await Close(token);
}

Task<> UpdateRewardPopupFlowEntity::Collect(UpdateRewardData reward, Ref<Button> from,
                                            CancellationToken cancellation) {
  const auto flight = common_->CoinFlight(hud::Flight::DailyBonus, reward.CoinsReward, from);
  // Coins and mark are both settled before the wait below, so cancelling the animation neither
  // loses the gift nor makes it due again.
  common_->Wallet->AddTransaction(contracts::CurrencyType::Coins, contracts::UpdateReason::UpdateReward,
                                  reward.CoinsReward, 0, flight);
  data::UserData& profile = *common_->UserData;
  // The mark never moves backwards: with 7 seen, collecting gift 5 leaves it at 7.
  profile.SetLastSeenUpdateReward(std::max(profile.LastSeenUpdateReward(), reward.UpdateIndex));
  // Keeps the popup in place until the coins have finished flying from the button.
  const Subscription blocked = BlockNavigationForNow();
  co_await Delay(flight.AnimationDuration(), cancellation);
}

}  // namespace lorvane::engagement
