/*
 * Pays the player for leftover rack hints through a popup. Check decides whether a refund is due
 * and stores its amount in refundAmount_, ConfigureExposer displays it, and LivingLoop waits for
 * the player before Refund books it. The profile's refunded flag ends the matter for good, whether
 * or not coins were paid.
 */
#include "modes/refund/rack_hint_refund_popup.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "contracts/currency/currency_update_stream.h"
#include "data/profile/user_data.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "hud/wallet/wallet_counter.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/currency/add_currency_data.h"
#include "presentation/kit/kit.h"

namespace lorvane::modes {
namespace {

using namespace presentation;
using contracts::CurrencyType;
using contracts::UpdateReason;

constexpr int FewestRefundedHints = 2;

// "1 400", in every language.
std::string GroupedBySpaces(int amount) {
  constexpr int GroupSize = 3;
  std::string digits = std::to_string(amount);
  // Works from the right, so that a space already inserted doesn't shift the places still to come:
  // "1234567" becomes "1234 567", then "1 234 567". Stopping at 0 keeps "400" free of a leading
  // space.
  for (auto at = std::ssize(digits) - GroupSize; at > 0; at -= GroupSize)
    digits.insert(digits.begin() + at, ' ');
  return digits;
}

RackHintRefundPopupFlowExposer BuildRackHintRefundPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("Refund/Title"));
  const Box body = popup.Body();
  const auto counter = hud::AddWalletCounter(body, CurrencyType::Coins);
  const PicturePiece coins = body.Picture("coins/heap_3").Glow();
  const LabelPiece amount = body.Amount("amount");
  body.Paragraph(Text("Refund/Body"));
  return {{popup}, counter, coins, amount, body.Button("collect", Tone::Confirm, Text("Common/Collect"))};
}

}  // namespace

std::optional<Observable<Unit>> RackHintRefundPopupFlowEntity::Check() {
  if (common_->UserData->RackHintRefunded()) return std::nullopt;
  const std::int64_t hints = common_->Wallet->Balance(CurrencyType::RackHint);
  if (hints < FewestRefundedHints) {
    // A balance of 0 or 1 settles the matter without a popup or payment, and later checks return
    // at the flag above.
    common_->UserData->SetRackHintRefunded(true);
    return std::nullopt;
  }
  // Multiplied in 64 bits and then capped to what an int holds. Seven hints give 7 * 200 = 1400
  // coins.
  refundAmount_ =
      static_cast<int>(std::min<std::int64_t>(hints * RackHintCostInCoins, std::numeric_limits<int>::max()));
  return DisplayAndGetClosedStream();
}

void RackHintRefundPopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken,
                                                     RackHintRefundPopupFlowExposer& exposer) {
  // Zero means that Check has found nothing to pay, or that Refund has already taken the amount.
  if (refundAmount_ == 0) throw std::runtime_error("No refund is due");
  exposer.RewardAmountText->SetText(fmt::format("+{}<sprite=0>", GroupedBySpaces(refundAmount_)));
}

Task<> RackHintRefundPopupFlowEntity::LivingLoop(Ref<RackHintRefundPopupFlowExposer> exposer,
                                                 navigation::PopupFlowToken token,
                                                 CancellationToken cancellation) {
  co_await WaitForButtonOrBack(token, {exposer->RewardButton});
  co_await Refund(exposer, cancellation);
  co_await Close(token);
}

Task<> RackHintRefundPopupFlowEntity::Refund(Ref<RackHintRefundPopupFlowExposer> exposer,
                                             CancellationToken cancellation) {
  // Takes the amount and clears it in one step, so a second call can't pay the same refund.
  const int coins = std::exchange(refundAmount_, 0);
  // Set before the wait below, so that a Check made meanwhile finds the refund settled.
  common_->UserData->SetRackHintRefunded(true);
  common_->CurrencyUpdateStream->UpdateCurrency(
      {.Reason = UpdateReason::RackHintRefund, .Type = CurrencyType::RackHint, .AccountBalance = 0});

  const auto flight = common_->CoinFlight(hud::Flight::CollectibleResale, coins,
                                          exposer->CoinsAnimationSource, *exposer->Counter);
  // The coins are booked before the animation is waited for; cancelling the wait doesn't take them
  // back.
  common_->Wallet->AddTransaction(CurrencyType::Coins, UpdateReason::RackHintRefund, coins, 0, flight);
  // Kept in a local so that the block spans the wait for the coins' flight.
  const Subscription blocked = BlockNavigationForNow();
  co_await Delay(flight.AnimationDuration(), cancellation);
}

void RackHintRefundInstaller(Container& container) {
  navigation::BindPopupFlowEntity<RackHintRefundPopupFlowEntity>(container, BuildRackHintRefundPopup);
}

}  // namespace lorvane::modes
