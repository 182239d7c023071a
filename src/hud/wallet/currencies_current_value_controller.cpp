#include "hud/wallet/currencies_current_value_controller.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "contracts/currency/currency_update_stream.h"
#include "contracts/events/actual_event.h"
#include "data/profile/user_data.h"
#include "hud/events/word_game_event_user_data.h"
#include "presentation/currency/add_currency_data.h"

namespace lorvane::hud {
namespace {

using contracts::CurrencyUpdate;
using contracts::ProductItemType;
using presentation::AddCurrencyData;
using enum CurrencyType;

// No count of anything is below nothing, even when a damaged profile says so.
int Saturate(std::int64_t amount) {
  return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

bool IsBought(UpdateReason reason) {
  return reason == UpdateReason::EarnFromPurchase || reason == UpdateReason::PurchasePiggyBank;
}

}  // namespace

CurrencyType CurrencyOf(ProductItemType productItemType) {
  switch (productItemType) {
    case ProductItemType::Coins:
    case ProductItemType::PiggyBank: return Coins;
    case ProductItemType::Hint: return BasicHint;
    case ProductItemType::HintCell: return LetterHint;
    case ProductItemType::WateringCan: return WateringCan;
    case ProductItemType::StopAds: break;
  }
  throw std::out_of_range("productItemType: this item is no currency");
}

// Before any controller listens: some take every update of their currency for a gain.
void CurrenciesCurrentValueController::OnInjected() {
  for (const CurrencyType currency : CurrencyTypesList) {
    BalanceOf(currency).SetValueAndForceNotify(Saturate(ReadStored(currency)));
    AnnounceStored(currency);
  }
}

void CurrenciesCurrentValueController::InitializeController() {
  updates_
      ->Subscribe([this](const CurrencyUpdate& update) {
        Store(update);
        BalanceOf(update.Type).SetValueAndForceNotify(update.AccountBalance);
      })
      .AddTo(Disposable);
  events_->ActualEvent()
      .Subscribe([this] {
        AnnounceStored(Event);
        AnnounceStored(EventAlt);
      })
      .AddTo(Disposable);
}

void CurrenciesCurrentValueController::AddTransaction(CurrencyType currency, UpdateReason reason, int amount,
                                                      int videoBonusAmount) {
  updates_->UpdateCurrency(
      {.Reason = reason,
       .Type = currency,
       .Amount = amount,
       .VideoBonusAmount = videoBonusAmount,
       .AccountBalance = Saturate(std::int64_t{Balance(currency)} + amount + videoBonusAmount),
       .PurchasedTotal = PurchasedTotal(currency, IsBought(reason) ? amount : 0)});
}

void CurrenciesCurrentValueController::AddTransaction(CurrencyType currency, UpdateReason reason, int amount,
                                                      int videoBonusAmount, const AddCurrencyData& flight) {
  AddTransaction(currency, reason, amount, videoBonusAmount);
  flights_->AnimateCurrency(flight);
}

void CurrenciesCurrentValueController::AddTransaction(ProductItemType item, UpdateReason reason, int amount) {
  AddTransaction(CurrencyOf(item), reason, amount);
}

void CurrenciesCurrentValueController::AddTransaction(ProductItemType item, UpdateReason reason, int amount,
                                                      const AddCurrencyData& flight) {
  AddTransaction(CurrencyOf(item), reason, amount, 0, flight);
}

bool CurrenciesCurrentValueController::TryTransaction(CurrencyType currency, UpdateReason reason,
                                                      int amount) {
  if (!IsTransactionPossible(currency, amount)) return false;
  AddTransaction(currency, reason, amount);
  return true;
}

bool CurrenciesCurrentValueController::IsTransactionPossible(CurrencyType currency, int amount) const {
  return std::int64_t{Balance(currency)} + amount >= 0;
}

const ReactiveProperty<int>& CurrenciesCurrentValueController::BalanceOf(CurrencyType currency) const {
  return balances_.at(static_cast<std::size_t>(currency));
}

void CurrenciesCurrentValueController::AnnounceStored(CurrencyType currency) {
  const int balance = Saturate(ReadStored(currency));
  updates_->UpdateCurrency({.Reason = UpdateReason::Loading,
                            .Type = currency,
                            .Amount = balance,
                            .AccountBalance = balance,
                            .PurchasedTotal = PurchasedTotal(currency, 0)});
}

int CurrenciesCurrentValueController::PurchasedTotal(CurrencyType currency, int justBought) const {
  if (currency != Coins) return 0;
  return Saturate(std::int64_t{Saturate(userData_->TotalPurchasedCoins())} + justBought);
}

std::int64_t CurrenciesCurrentValueController::ReadStored(CurrencyType currency) const {
  switch (currency) {
    case Coins: return userData_->AccountBalance();
    case Clovers: return userData_->IncentiveBalance();
    case BasicHint: return userData_->Item2Balance();
    case LetterHint: return userData_->Item3Balance();
    case RackHint: return userData_->Item4Balance();
    case Event: return eventUserData_->GetCurrencyStock();
    case EventAlt: return eventUserData_->GetAltStock();
    case WateringCan: return userData_->Item5Balance();
  }
  throw std::out_of_range("currencyType: no such currency");
}

void CurrenciesCurrentValueController::Store(const CurrencyUpdate& update) {
  const int balance = update.AccountBalance;
  switch (update.Type) {
    case Coins:
      userData_->SetAccountBalance(balance);
      return userData_->SetTotalPurchasedCoins(update.PurchasedTotal);
    case Clovers: return userData_->SetIncentiveBalance(balance);
    case BasicHint: return userData_->SetItem2Balance(balance);
    case LetterHint: return userData_->SetItem3Balance(balance);
    case RackHint: return userData_->SetItem4Balance(balance);
    case Event: return eventUserData_->SetStock(balance);
    case EventAlt: return eventUserData_->SetAltStock(balance);
    case WateringCan: return userData_->SetItem5Balance(balance);
  }
}

}  // namespace lorvane::hud
