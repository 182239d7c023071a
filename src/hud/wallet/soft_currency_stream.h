// The gains of the running event's two currencies, as analytics reports them.
#pragma once

#include "contracts/currency/currency_update_stream.h"
#include "contracts/events/event_data.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::contracts {
class IActualEvent;
class ICollectionGauges;
}  // namespace lorvane::contracts

namespace lorvane::hud {

struct SoftCurrency {
  contracts::CurrencyType Currency{};
  contracts::WordGameEventTheme Theme{};
  contracts::WordGameEventType EventType{};
  // Without any video bonus.
  int Amount = 0;
  // The size of the gauge that the gain fills; -1 in a tournament, which has none.
  int MaxGauge = 0;

  bool operator==(const SoftCurrency&) const = default;
};

class ISoftCurrencyStream : public IStream<SoftCurrency> {};

class SoftCurrencyStream final : public SharedStream<ISoftCurrencyStream> {
  void OnInjected() override;
  SoftCurrency Describe(const contracts::CurrencyUpdate& gain) const;
  int GaugeOf(contracts::CurrencyType currency, contracts::WordGameEventType eventType) const;

  Inject<contracts::ICurrencyUpdateStream> updates_{*this};
  Inject<contracts::IActualEvent> events_{*this};
  InjectOptional<contracts::ICollectionGauges> collection_{*this};
};

}  // namespace lorvane::hud
