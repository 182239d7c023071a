// The wallet: the player's balance of each currency. See docs/hud.md.
#pragma once

#include <array>
#include <cstdint>

#include "contracts/currency/currency_type.h"
#include "contracts/currency/product_item_type.h"
#include "contracts/currency/update_reason.h"
#include "engine/core/reactive_property.h"
#include "foundation/abstract_controller.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::contracts {
class IActualEvent;
class ICurrencyUpdateStream;
struct CurrencyUpdate;
}  // namespace lorvane::contracts

namespace lorvane::presentation {
class IAnimateAddCurrencyStream;
struct AddCurrencyData;
}  // namespace lorvane::presentation

namespace lorvane::hud {

using contracts::CurrencyType;
using contracts::UpdateReason;

class WordGameEventUserData;

// Throws std::out_of_range for StopAds, which is no currency.
CurrencyType CurrencyOf(contracts::ProductItemType productItemType);

// A balance changes only as an update passes through ICurrencyUpdateStream, whoever has published it.
class CurrenciesCurrentValueController final : public AbstractController<> {
 public:
  static constexpr std::array CurrencyTypesList{
      CurrencyType::Coins,    CurrencyType::Clovers, CurrencyType::BasicHint, CurrencyType::LetterHint,
      CurrencyType::RackHint, CurrencyType::Event,   CurrencyType::EventAlt,  CurrencyType::WateringCan};

  // Notifies at every update, even one that changes nothing.
  ReadOnlyReactiveProperty<int> GetCurrencyCurrentValue(CurrencyType currency) const {
    return BalanceOf(currency);
  }
  int Balance(CurrencyType currency) const { return BalanceOf(currency).Value(); }

  // No check is made: the balance may go below zero. The header's counters show a credit only once a flight
  // lands, so give one, or start one later.
  void AddTransaction(CurrencyType currency, UpdateReason reason, int amount, int videoBonusAmount = 0);
  void AddTransaction(CurrencyType currency, UpdateReason reason, int amount, int videoBonusAmount,
                      const presentation::AddCurrencyData& flight);
  void AddTransaction(contracts::ProductItemType item, UpdateReason reason, int amount);
  void AddTransaction(contracts::ProductItemType item, UpdateReason reason, int amount,
                      const presentation::AddCurrencyData& flight);

  // A cost is a negative amount. One that the player cannot pay changes nothing.
  bool TryTransaction(CurrencyType currency, UpdateReason reason, int amount);
  bool IsTransactionPossible(CurrencyType currency, int amount) const;

 private:
  void OnInjected() override;
  void InitializeController() override;

  const ReactiveProperty<int>& BalanceOf(CurrencyType currency) const;
  void AnnounceStored(CurrencyType currency);
  int PurchasedTotal(CurrencyType currency, int justBought) const;
  std::int64_t ReadStored(CurrencyType currency) const;
  void Store(const contracts::CurrencyUpdate& update);

  Inject<data::UserData> userData_{*this};
  Inject<WordGameEventUserData> eventUserData_{*this};
  Inject<contracts::IActualEvent> events_{*this};
  Inject<contracts::ICurrencyUpdateStream> updates_{*this};
  Inject<presentation::IAnimateAddCurrencyStream> flights_{*this};
  std::array<ReactiveProperty<int>, CurrencyTypesList.size()> balances_;
};

}  // namespace lorvane::hud
