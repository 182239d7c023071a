/*
 * Turns currency updates into analytics records. An update passes if it is an earned gain of an
 * event currency and an event is running; it is then joined with that event's theme, type and
 * gauge size. The filters run before the description, which relies on both.
 */
#include "hud/wallet/soft_currency_stream.h"

#include "contracts/events/actual_event.h"
#include "contracts/events/collection_gauges.h"

namespace lorvane::hud {
namespace {

using contracts::CurrencyType;
using contracts::CurrencyUpdate;
using contracts::WordGameEventType;

constexpr int NoGauge = -1;

bool IsEventGain(const CurrencyUpdate& update) {
  using enum contracts::UpdateReason;
  const bool ofEvent = update.Type == CurrencyType::Event || update.Type == CurrencyType::EventAlt;
  // Loading, debugging and syncing change the balance without the player having earned anything.
  const bool earned = update.Reason != Loading && update.Reason != Debug && update.Reason != ServerSync;
  return ofEvent && earned && update.Amount > 0;
}

}  // namespace

void SoftCurrencyStream::OnInjected() {
  SetObservable(updates_->Where(&IsEventGain)
                    .Where([this] { return events_->ActualEvent().Value().has_value(); })
                    .Select([this](const CurrencyUpdate& gain) { return Describe(gain); }));
}

SoftCurrency SoftCurrencyStream::Describe(const CurrencyUpdate& gain) const {
  // Unwrapping needs a running event, which the filter in OnInjected has just checked.
  const contracts::EventData event = events_->ActualEvent().Value().value();
  return {gain.Type, event.Theme, event.Type, gain.Amount, GaugeOf(gain.Type, event.Type)};
}

int SoftCurrencyStream::GaugeOf(CurrencyType currency, WordGameEventType eventType) const {
  if (eventType == WordGameEventType::None) return 1;
  // Without collection gauges there is no size to report either.
  if (eventType == WordGameEventType::Leaderboard || !collection_) return NoGauge;
  // IsEventGain lets two currencies through, so the other one here is EventAlt.
  return currency == CurrencyType::Event ? collection_->RandomDrawCost()
                                         : collection_->DuplicatesAmountForReward();
}

}  // namespace lorvane::hud
