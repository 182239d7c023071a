/*
 * Drives a hint button from a one-second tick. Each tick works out from the saved start time
 * whether a sale is running, then updates the countdown, the label and price_. A press charges
 * whatever price_ holds, so what the player pays follows the last tick. A separate subscription
 * unlocks watering cans in the profile.
 */
#include "game/hints/hints_controller.h"

#include "contracts/currency/currency_update_stream.h"
#include "data/profile/user_data.h"
#include "engine/core/clock.h"
#include "game/hints/hint_vendor.h"
#include "game/rack/rack_selection.h"
#include "game/view/game_view_exposer.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::game {
namespace {

using contracts::CurrencyType;

constexpr std::chrono::minutes SaleLength{60};
constexpr int Price = 25;
constexpr int SalePrice = 15;

}  // namespace

// Expects no negative time, which UpdateSale ensures. Fractions are floored: 59.9 seconds gives
// "00:59", and 3545 seconds gives "59:05".
std::string FormatSaleCountdown(Seconds left) {
  const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::seconds>(left));
  const std::string minutes = fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count());
  return time.hours().count() == 0 ? minutes : fmt::format("{:02}:{}", time.hours().count(), minutes);
}

void HintsController::InitializeController() {
  // Gives the label a price until the first tick; price_ itself stays unset, so presses are
  // ignored until then.
  exposer_->hintButton.SetValue(Price);
  Interval(1s).Subscribe([this] { UpdateSale(); }).AddTo(Disposable);
  exposer_->hintButton.button->OnClickAsObservable().Subscribe([this] { UseBasicHint(); }).AddTo(Disposable);
  common_->Wallet->GetCurrencyCurrentValue(CurrencyType::BasicHint)
      .Subscribe([this](int stock) { exposer_->UpdateHintCount(stock); })
      .AddTo(Disposable);

  // The first currency update for watering cans sets the flag; after that the filter drops them.
  common_->CurrencyUpdateStream
      ->Where([this](const contracts::CurrencyUpdate& update) {
        return update.Type == CurrencyType::WateringCan && !common_->UserData->WateringCanUnlocked();
      })
      .Subscribe([this] { common_->UserData->SetWateringCanUnlocked(true); })
      .AddTo(Disposable);
}

void HintsController::UpdateSale() {
  data::UserData& profile = *common_->UserData;
  const DateTime now = clock_->UtcNow();
  // A start in the future, as after the clock is set back, would stretch the sale: ten minutes
  // ahead would leave 70 minutes.
  if (profile.LastHintSaleStartingDateTime() > now) profile.ResetLastHintSaleStartingDate();

  // A sale begun 20 minutes ago has 40 left and sells at 15; one begun 61 minutes ago gives -1
  // minute and the price returns to 25.
  const Seconds left = SaleLength - (now - profile.LastHintSaleStartingDateTime());
  const bool isOnSale = left >= 0s;
  exposer_->hintDiscountDurationCanvasGroup->Object().SetActive(isOnSale);
  if (isOnSale) exposer_->hintDiscountDuration->SetText(FormatSaleCountdown(left));
  price_ = isOnSale ? SalePrice : Price;
  exposer_->hintButton.SetValue(*price_);
}

void HintsController::UseBasicHint() {
  if (!price_ || exposer_->rackSelection->IsTracing()) return;
  common_->SfxController->PlayClick();
  // CheckFunds comes first because Sell reveals the letter before it takes payment.
  if (vendor_->CheckFunds(BasicHint, *price_)) vendor_->Sell(BasicHint, *price_, HintRequestData::Random());
}

}  // namespace lorvane::game
