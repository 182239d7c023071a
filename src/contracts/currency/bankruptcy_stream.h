// Raised by a screen whose payment failed. The shop answers by opening.
#pragma once

#include "contracts/currency/currency_type.h"
#include "contracts/currency/view_name.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::contracts {

struct BankruptcyEvent {
  contracts::CurrencyType CurrencyType{};
};

class IBankruptcyStream : public IStream<BankruptcyEvent> {
 public:
  virtual void GoBankrupt(CurrencyType currency, ViewName view) = 0;
};

class BankruptcyStream final : public SubjectStream<IBankruptcyStream> {
 public:
  void GoBankrupt(CurrencyType currency, ViewName /*view*/) override { OnNext({currency}); }
};

}  // namespace lorvane::contracts
