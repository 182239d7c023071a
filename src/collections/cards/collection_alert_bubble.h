// The bubble on buttons that lead to the collection: packs to open, plus rewards to claim.
#pragma once

#include "contracts/currency/currency_type.h"
#include "engine/animation/timeline_player.h"
#include "engine/scene/component.h"

namespace lorvane::inline engine {
class Button;
class Label;
class Pictures;
}  // namespace lorvane::inline engine

namespace lorvane::data {
class UserData;
}

namespace lorvane::contracts {
class IActualEvent;
class ICollectionGauges;
}  // namespace lorvane::contracts

namespace lorvane::hud {
class CurrenciesCurrentValueController;
}

namespace lorvane::collections {

class ICollectibleCategoryRewardStream;

struct AlertBubbleOptions {
  // Rewards count only during a collection event.
  bool DontShowOnOtherEvent = false;
  // Loops for as long as the bubble shows.
  WeakRef<TimelinePlayer> Pulse;
};

// Its own object is the bubble.
class CollectionAlertBubbleBehaviour final : public Component {
 public:
  CollectionAlertBubbleBehaviour(Ref<Label> stackValue, AlertBubbleOptions options)
      : stackValue_(std::move(stackValue)), options_(std::move(options)) {}

  // Hidden at 0.
  void DisplayCount(int count) const;

 private:
  void OnInjected() override;
  bool IsCollectionEvent() const;
  Observable<int> BalanceDuringEvent(contracts::CurrencyType currency) const;

  Inject<data::UserData> userData_{*this};
  Inject<contracts::IActualEvent> events_{*this};
  Inject<contracts::ICollectionGauges> prices_{*this};
  Inject<hud::CurrenciesCurrentValueController> wallet_{*this};
  Inject<ICollectibleCategoryRewardStream> rewardsToClaim_{*this};
  Ref<Label> stackValue_;
  AlertBubbleOptions options_;
};

// On the button's corner.
Ref<CollectionAlertBubbleBehaviour> AddCollectionAlertBubble(const Button& button, Pictures& pictures,
                                                             AlertBubbleOptions options = {});

}  // namespace lorvane::collections
