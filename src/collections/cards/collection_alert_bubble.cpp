/*
 * Keeps a bubble on a button showing how much waits in the collection. On injection three counts
 * are set up: packs the event currency pays for, packs the duplicates pay for, and unclaimed
 * category rewards. Whenever one changes, the sum goes to DisplayCount, which shows or hides the
 * bubble and its pulse.
 */
#include "collections/cards/collection_alert_bubble.h"

#include "collections/cards/card_packs.h"
#include "collections/cards/collection_streams.h"
#include "contracts/events/actual_event.h"
#include "contracts/events/collection_gauges.h"
#include "data/profile/user_data.h"
#include "engine/ui/button.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "presentation/kit/kit.h"

namespace lorvane::collections {

using contracts::CurrencyType;

void CollectionAlertBubbleBehaviour::DisplayCount(int count) const {
  Object().SetActive(count > 0);
  stackValue_->SetText(std::to_string(count));

  const Ref<TimelinePlayer> pulse = options_.Pulse.Lock();
  // Leaves the pulse alone if it already matches the count, so going from 2 to 3 does not restart
  // the loop. The weak reference may also be empty, and then the bubble works without a pulse.
  if (!pulse || pulse->IsPlaying() == (count > 0)) return;
  if (count > 0) return pulse->Play(WrapMode::Loop);
  // Stopping alone would leave the animation wherever it was, so it is also put back to its first
  // frame.
  pulse->Stop();
  pulse->Evaluate(0s);
}

void CollectionAlertBubbleBehaviour::OnInjected() {
  const Observable<int> packs = BalanceDuringEvent(CurrencyType::Event).Select([this](int balance) {
    return RandomPacksFor(balance, prices_->RandomDrawCost(), userData_->CollectionWelcomePackGiven());
  });
  const Observable<int> duplicatesPacks =
      BalanceDuringEvent(CurrencyType::EventAlt).Select([this](int balance) {
        return PacksFor(balance, prices_->DuplicatesAmountForReward());
      });
  // The stream reports changes, so the count in the profile seeds it at injection.
  const Observable<int> rewards =
      rewardsToClaim_->StartWith(static_cast<int>(userData_->CollectibleUnclaimedRewardCount()))
          .CombineLatest(events_->ActualEvent(), [this](int waiting, const auto&) {
            // Reads as (!DontShowOnOtherEvent || IsCollectionEvent()) ? waiting : 0. With the
            // option off, rewards count during any event.
            return !options_.DontShowOnOtherEvent || IsCollectionEvent() ? waiting : 0;
          });
  packs
      .CombineLatest(duplicatesPacks, rewards,
                     [](int first, int second, int third) { return first + second + third; })
      .Subscribe([this](int count) { DisplayCount(count); })
      .AddTo(Disposable);
}

bool CollectionAlertBubbleBehaviour::IsCollectionEvent() const {
  return events_->ActualEventType() == contracts::WordGameEventType::Collection;
}

// The event is combined in to get a fresh reading when it changes; its value is ignored and the
// filter asks for the current type. The leading 0 lets the sum form before any balance has passed
// the filter.
Observable<int> CollectionAlertBubbleBehaviour::BalanceDuringEvent(CurrencyType currency) const {
  return wallet_->GetCurrencyCurrentValue(currency)
      .CombineLatest(events_->ActualEvent(), [](int balance, const auto&) { return balance; })
      .Where([this] { return IsCollectionEvent(); })
      .StartWith(0);
}

Ref<CollectionAlertBubbleBehaviour> AddCollectionAlertBubble(const Button& button, Pictures& pictures,
                                                             AlertBubbleOptions options) {
  const auto bubble = presentation::Box(button.Object(), pictures, presentation::look::Ink).AlertBubble();
  return bubble.Object().Add<CollectionAlertBubbleBehaviour>(bubble, std::move(options));
}

}  // namespace lorvane::collections
