/*
 * Keeps one currency's label in step with the wallet. Updates and flights set the target of the
 * rolling number, and the frame subscription moves the shown figure towards it and rewrites the
 * label. When both bump animations are set, a credit is left to the flights, so that the figure
 * starts to roll as the first item lands. The bumped_ flag ties the two animations together: the
 * icon grows once for a burst of flights and shrinks after the last.
 */
#include "hud/wallet/wallet_behaviour.h"

#include <string>

#include "contracts/currency/currency_update_stream.h"
#include "contracts/events/collection_gauges.h"
#include "data/profile/user_data.h"
#include "engine/text/localized_label.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hud/events/word_game_event_manager.h"
#include "hud/wallet/currencies_current_value_controller.h"

namespace lorvane::hud {
namespace {

using contracts::CurrencyUpdate;
using presentation::AddCurrencyData;

constexpr int DefaultStack = 10;

// For both, a newer flight cancels the wait for the one before.
Observable<Unit> FirstLanding(const Observable<AddCurrencyData>& flights) {
  // Each flight is replaced by a timer for its first item, and Switch keeps just the newest timer.
  return flights.Select([](const AddCurrencyData& flight) { return Timer(flight.DurationForOneItem); })
      .Switch();
}

Observable<Unit> LastLanding(const Observable<AddCurrencyData>& flights) {
  return flights.Select([](const AddCurrencyData& flight) { return Timer(flight.AnimationDuration()); })
      .Switch();
}

}  // namespace

FlightDestination WalletBehaviour::Destination() const {
  return {settings_.Icon->Object(), settings_.Value->Object()};
}

void WalletBehaviour::InitFakeAnim(int currentAmount) {
  number_.JumpTo(currentAmount);
  WriteValue();
  // With no bump animations there is no landing to wait for, so the figure rolls to the real
  // balance at once.
  if (!IsAnimated()) return number_.RollTo(wallet_->Balance(settings_.Currency));
  // The icon starts out already enlarged, and the flag says so: the next flight then skips the
  // growing and ends with the shrinking.
  settings_.BumpOn.EvaluateLastFrame();
  bumped_ = true;
}

void WalletBehaviour::OnInjected() {
  if (settings_.Currency == CurrencyType::Event) FollowEventTheme();
  number_.JumpTo(wallet_->Balance(settings_.Currency));
  WriteValue();

  EveryUpdate()
      .Subscribe([this] {
        // The label is rewritten only on frames in which the figure moved.
        if (number_.Advance(FrameLoop::Current().DeltaTime())) WriteValue();
      })
      .AddTo(Disposable);
  FollowUpdates();
  if (IsAnimated()) FollowFlights();
}

void WalletBehaviour::FollowEventTheme() {
  events_->ThemeData()
      .Subscribe([this](const WordGameEventThemeData& theme) { settings_.Icon->SetSprite(theme.Icon); })
      .AddTo(Disposable);
}

void WalletBehaviour::FollowUpdates() {
  updates_
      ->Subscribe([this](const CurrencyUpdate& update) {
        if (update.Type != settings_.Currency) return;
        const bool comesByFlight = update.Amount > 0 && update.Reason != UpdateReason::Debug &&
                                   update.Reason != UpdateReason::Loading;
        // FollowFlights picks this credit up when it lands. Spending, debug changes and loading
        // have no flight and roll straight away.
        if (comesByFlight && IsAnimated()) return;
        number_.RollTo(update.AccountBalance);
        WriteValue();
      })
      .AddTo(Disposable);
}

void WalletBehaviour::FollowFlights() {
  const auto flights = flights_->Where(
      [this](const AddCurrencyData& flight) { return flight.Currency == settings_.Currency; });
  // The target is the balance at the time of landing, not a sum of flight amounts, so it comes out
  // right even when a newer flight cancelled an earlier timer.
  FirstLanding(flights)
      .Subscribe([this] { number_.RollTo(wallet_->Balance(settings_.Currency)); })
      .AddTo(Disposable);

  const Seconds bumpOnTime = settings_.BumpOn.Duration();
  // The flag is raised as the flight passes, before its first item lands, so later flights of the
  // burst are dropped here. With bumps of 0.12s and 0.2s the throttle window is 0.32s.
  const auto firstOfBurst = flights.Where([this] { return !bumped_; })
                                .ThrottleFirst(bumpOnTime + settings_.BumpOff.Duration())
                                .Do([this] { bumped_ = true; });
  FirstLanding(firstOfBurst).Subscribe([this] { settings_.BumpOn.Play(WrapMode::Hold); }).AddTo(Disposable);

  const auto lastOfBurst = flights.Throttle(bumpOnTime).Where([this] { return bumped_; });
  LastLanding(lastOfBurst)
      .Subscribe([this] {
        // Lowering the flag lets the next burst enlarge the icon again.
        bumped_ = false;
        settings_.BumpOff.Play(WrapMode::Hold);
      })
      .AddTo(Disposable);
}

void WalletBehaviour::WriteValue() const {
  const int value = number_.Shown();
  if (settings_.Currency == CurrencyType::Event &&
      events_->ActualEventType() == WordGameEventType::Collection) {
    ShowText(*settings_.Value, StackText(value, CollectionStack()));
  } else if (settings_.Wording.IsEmpty()) {
    ShowText(*settings_.Value, std::to_string(value));
  } else {
    ShowText(*settings_.Value, settings_.Wording.With(value));
  }
}

// The price of the next pack of cards.
int WalletBehaviour::CollectionStack() const {
  // Until the welcome pack is given a single unit fills the stack: 0 reads "0/1", and 3 reads
  // "1/1".
  if (!userData_->CollectionWelcomePackGiven()) return 1;
  const int cost = collection_ ? collection_->RandomDrawCost() : 0;
  // A missing or zero cost must not reach StackText, which takes a remainder by the stack.
  return cost > 0 ? cost : DefaultStack;
}

}  // namespace lorvane::hud
