// Buying and opening packs of cards. A pack is named by the reason of its payment.
#pragma once

#include <vector>

#include "collections/cards/record/collectible.h"
#include "contracts/currency/currency_type.h"
#include "contracts/currency/update_reason.h"
#include "engine/core/observable.h"
#include "foundation/abstract_controller.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::contracts {
class IActualEvent;
class ICollectionUnitGivenStream;
}  // namespace lorvane::contracts

namespace lorvane::hud {
class CurrenciesCurrentValueController;
}

namespace lorvane::collections {

class CollectiblesController;
class CollectionGiveCoinsPopupFlowEntity;
class CollectionRandomUnlockPopupFlowEntity;
struct CollectionGeneralConfiguration;

inline constexpr int WelcomePackCost = 1;

// Whole packs only, and none if they cost nothing.
int PacksFor(int balance, int cost);
int RandomPacksFor(int balance, int cost, bool welcomePackGiven);

// Everything about a pack is saved before its reveal begins, so quitting neither gains nor loses anything.
class CardPacks final : public AbstractController<> {
 public:
  using UpdateReason = contracts::UpdateReason;

  struct BuyInfo {
    contracts::CurrencyType Currency{};
    int Cost = 0;
    int Count = 0;
  };

  // Throws std::out_of_range for a reason that names no pack.
  BuyInfo GetBuyInfo(UpdateReason reason) const;
  // Of the welcome pack, until that has been given.
  BuyInfo NextRandomPack() const { return GetBuyInfo(RandomPackReason()); }

  // Only during a collection event.
  bool CanGiveRandomPack() const;
  bool CanGiveDuplicatePack() const { return CanGivePack(UpdateReason::CollectibleUseDuplicates); }

  // Each fires once its popups have closed, those of a second pack included.
  Observable<Unit> GiveRandomPack() { return GivePack(RandomPackReason()); }
  Observable<Unit> GiveDuplicatePack() { return GivePack(UpdateReason::CollectibleUseDuplicates); }
  // The free card that a video wins on the board.
  Observable<Unit> GiveBoardCard();

 private:
  void InitializeController() override {}

  UpdateReason RandomPackReason() const;
  bool CanGivePack(UpdateReason reason) const;
  Observable<Unit> GivePack(UpdateReason reason);
  Task<> OpenPack(UpdateReason reason, BuyInfo pack);

  bool Pay(UpdateReason reason, const BuyInfo& pack);
  // Throws std::out_of_range for a reason that names no pack.
  std::vector<CollectibleReward> PickRandomItems(int count, UpdateReason reason);
  // Each answers whether a second pack has been won.
  Observable<bool> GiveFreeCards(int count, UpdateReason drawnAs, UpdateReason reason);
  Observable<bool> RecordAndReveal(std::vector<CollectibleReward> cards, UpdateReason reason);
  void Report(const CollectibleReward& card, UpdateReason reason, int cardsInPack);

  Inject<data::UserData> userData_{*this};
  Inject<contracts::IActualEvent> events_{*this};
  Inject<hud::CurrenciesCurrentValueController> wallet_{*this};
  Inject<contracts::ICollectionUnitGivenStream> unitsGiven_{*this};
  Inject<CollectiblesController> collectibles_{*this};
  Inject<CollectionGeneralConfiguration> general_{*this};
  Inject<CollectionRandomUnlockPopupFlowEntity> revealPopup_{*this};
  Inject<CollectionGiveCoinsPopupFlowEntity> coinsPopup_{*this};
};

}  // namespace lorvane::collections
