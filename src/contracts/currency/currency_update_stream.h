// Every change of a balance passes through here.
#pragma once

#include <cstdint>

#include "contracts/currency/currency_type.h"
#include "contracts/currency/update_reason.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::contracts {

struct CurrencyUpdate {
  UpdateReason Reason = UpdateReason::Loading;
  CurrencyType Type = CurrencyType::Coins;
  // Negative for a cost.
  int Amount = 0;
  int VideoBonusAmount = 0;
  // The balance afterwards. Listeners read it here: the wallet may not have heard yet.
  int AccountBalance = 0;
  // For coins, how many have been bought so far.
  int PurchasedTotal = 0;

  std::int64_t TotalAmount() const { return std::int64_t{Amount} + VideoBonusAmount; }
  bool operator==(const CurrencyUpdate&) const = default;
};

class ICurrencyUpdateStream : public IStream<CurrencyUpdate> {
 public:
  virtual void UpdateCurrency(const CurrencyUpdate& update) = 0;
};

class CurrencyUpdateStream final : public SubjectStream<ICurrencyUpdateStream> {
 public:
  void UpdateCurrency(const CurrencyUpdate& update) override { OnNext(update); }
};

}  // namespace lorvane::contracts
