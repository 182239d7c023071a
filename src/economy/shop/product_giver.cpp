/*
 * Credits a bought product to the player. Give picks a branch by the product's runtime type and
 * passes each part of it to GiveProductToUser, which books wallet kinds as transactions and sends
 * ad removal to GiveStopAdsToUser. The GivenProduct it returns is what the purchase popup reads
 * later, when the player's data has already changed.
 */
#include "economy/shop/product_giver.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "data/profile/user_data.h"
#include "economy/piggy_bank/piggy_bank_streams.h"
#include "economy/shop/shop_streams.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "presentation/currency/add_currency_data.h"

namespace lorvane::economy {
namespace {

using contracts::UpdateReason;
using Kind = ProductItemType;

// Indexed by the value of StopAdsSourceType, so both lists must keep the same order: Buy is 1 and
// gives "Buy".
constexpr std::array StopAdsSourceNames{"None", "Buy", "Gift", "AdminMessage"};

}  // namespace

GivenProduct ProductGiver::Give(const ProductBase& product) {
  // Read before anything is credited, because the branches below may set this same flag and
  // ShowStopAds compares the two states.
  const bool hadAds = !userData_->ADRemovalEnabled.Value();
  GivenProduct given{&product};

  if (const auto* item = dynamic_cast<const ProductItem*>(&product)) {
    if (item->ContainsStopAds) GiveStopAdsToUser(StopAdsSourceType::Gift);
    GiveProductToUser(item->ItemType, item->Quantity);
  } else if (const auto* bundle = dynamic_cast<const ProductBundle*>(&product)) {
    GiveProductToUser(Kind::Coins, bundle->CoinQuantity);
    GiveProductToUser(Kind::Hint, bundle->HintQuantity);
    GiveProductToUser(Kind::HintCell, bundle->HintCellQuantity);
  } else if (const auto* offer = dynamic_cast<const SpecialOffer*>(&product)) {
    GiveProductToUser(offer->Item1Type, offer->Item1Quantity);
    GiveProductToUser(offer->Item2Type, offer->Item2Quantity);
  } else if (dynamic_cast<const StopAds*>(&product)) {
    GiveStopAdsToUser(StopAdsSourceType::Buy);
  } else if (dynamic_cast<const PiggyBank*>(&product)) {
    given.PiggyBankAmount = BreakPiggyBank();
  } else {
    throw std::out_of_range(fmt::format("product: {} is of no kind that the shop sells", product.Id()));
  }

  // True only if this purchase ended the ads. A player who had removed them earlier gets false,
  // and the popup leaves that line out.
  given.ShowStopAds = hadAds && userData_->ADRemovalEnabled.Value();
  return given;
}

void ProductGiver::GiveProductToUser(Kind kind, int quantity) {
  // A lambda, so that CurrencyOf is asked only in the cases that use it, not for hints or ad
  // removal.
  const auto withoutFlight = [&] {
    return presentation::AddCurrencyData::WithoutFlight(hud::CurrencyOf(kind), quantity);
  };
  switch (kind) {
    case Kind::StopAds: return GiveStopAdsToUser(StopAdsSourceType::Gift);
    case Kind::Hint:
    case Kind::HintCell: return wallet_->AddTransaction(kind, UpdateReason::EarnFromPurchase, quantity);
    case Kind::Coins:
    case Kind::WateringCan:
      return wallet_->AddTransaction(kind, UpdateReason::EarnFromPurchase, quantity, withoutFlight());
    case Kind::PiggyBank:
      return wallet_->AddTransaction(kind, UpdateReason::PurchasePiggyBank, quantity, withoutFlight());
  }
  // There is no default case, so a kind that none of the cases names ends here.
  throw std::out_of_range(fmt::format("itemType: {}", static_cast<int>(kind)));
}

// The mode is stored before the flag, so whoever observes the flag finds it in place. The refresh
// comes last because the shop reads the flag when it rebuilds its cards.
void ProductGiver::GiveStopAdsToUser(StopAdsSourceType source) {
  userData_->SetADRemovalPurchaseMode(StopAdsSourceNames.at(static_cast<std::size_t>(source)));
  userData_->ADRemovalEnabled.SetValue(true);
  refreshShopView_->OnNext({});
}

int ProductGiver::BreakPiggyBank() {
  // The stored amount is clamped as 64 bits before it is narrowed to int: 3000000000 becomes
  // 2147483647, and -5 becomes 0.
  const auto coins = static_cast<int>(std::clamp<std::int64_t>(userData_->PiggyBankCurrentAmount.Value(), 0,
                                                               std::numeric_limits<int>::max()));
  GiveProductToUser(Kind::PiggyBank, coins);
  userData_->SetPiggyBankPurchased(true);
  userData_->PiggyBankCurrentAmount.SetValue(0);
  // Sent last, so listeners find the bank marked as purchased and already empty. The amount
  // survives only in the local copy returned below.
  piggyBankButtons_->OnNext({PiggyBankStatus::Purchased});
  return coins;
}

}  // namespace lorvane::economy
