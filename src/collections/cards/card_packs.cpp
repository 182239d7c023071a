/*
 * Prices, pays for, draws and reveals packs of cards. The reason of a pack selects its currency,
 * cost, size and way of drawing. A bought pack is paid for first, then drawn, then its duplicates
 * are credited and its new cards reported, and only then is the reveal shown. Free cards join the
 * same path after the payment. The welcome flag in the profile decides which random pack comes
 * next.
 */
#include "collections/cards/card_packs.h"

#include <algorithm>
#include <stdexcept>

#include "collections/cards/collectibles_controller.h"
#include "collections/cards/popups/coin_popups.h"
#include "collections/cards/popups/random_unlock_popup.h"
#include "collections/cards/record/collectibles_configuration.h"
#include "contracts/collections/collection_reports.h"
#include "contracts/events/actual_event.h"
#include "data/profile/user_data.h"
#include "engine/core/log.h"
#include "hud/wallet/currencies_current_value_controller.h"

namespace lorvane::collections {

using contracts::CurrencyType;
using contracts::WordGameEventType;

// A negative balance counts as zero. A balance of 25 at a cost of 10 gives 2, and the rest stays
// unspent.
int PacksFor(int balance, int cost) { return cost > 0 ? std::max(balance, 0) / cost : 0; }

// The welcome pack has its own price, which comes off first. With a balance of 21 and a cost of
// 10, that is 1 + 20 / 10 = 3 packs, against 2 once it has been given.
int RandomPacksFor(int balance, int cost, bool welcomePackGiven) {
  if (welcomePackGiven) return PacksFor(balance, cost);
  return balance < WelcomePackCost ? 0 : 1 + PacksFor(balance - WelcomePackCost, cost);
}

// Costs are positive here; those who pass them to the wallet turn them negative.
CardPacks::BuyInfo CardPacks::GetBuyInfo(UpdateReason reason) const {
  switch (reason) {
    case UpdateReason::CollectibleWelcomePack:
      return {CurrencyType::Event, WelcomePackCost, general_->WelcomePackDrawCount};
    case UpdateReason::CollectibleUnlockRandom:
      return {CurrencyType::Event, collectibles_->RandomDrawCost(), collectibles_->RandomDrawAmount()};
    case UpdateReason::CollectibleUseDuplicates:
      return {CurrencyType::EventAlt, general_->DuplicatesAmountForReward,
              general_->DuplicatesRandomDrawCount};
    default: throw std::out_of_range(fmt::format("reason: {} buys no pack", contracts::NameOf(reason)));
  }
}

// These packs open by themselves, one after another: a free or an empty one would do so for ever.
bool CardPacks::CanGiveRandomPack() const {
  const BuyInfo pack = NextRandomPack();
  return pack.Cost >= 1 && pack.Count >= 1 && CanGivePack(RandomPackReason());
}

// Drawn like a random pack but booked under the board's reason. AsUnit drops the answer about a
// second pack, so none follows from here.
Observable<Unit> CardPacks::GiveBoardCard() {
  return GiveFreeCards(1, UpdateReason::CollectibleUnlockRandom, UpdateReason::CollectibleFromGameboard)
      .AsUnit();
}

CardPacks::UpdateReason CardPacks::RandomPackReason() const {
  return userData_->CollectionWelcomePackGiven() ? UpdateReason::CollectibleUnlockRandom
                                                 : UpdateReason::CollectibleWelcomePack;
}

bool CardPacks::CanGivePack(UpdateReason reason) const {
  const BuyInfo pack = GetBuyInfo(reason);
  return events_->ActualEventType() == WordGameEventType::Collection &&
         wallet_->IsTransactionPossible(pack.Currency, -pack.Cost);
}

Observable<Unit> CardPacks::GivePack(UpdateReason reason) {
  const BuyInfo pack = GetBuyInfo(reason);
  // A pack without cards ends here, before anything is paid.
  if (pack.Count == 0) return Observable<Unit>::Return({});
  // A complete collection has no card left for this pack to find, so coins are offered instead.
  // Pay is not reached on this path; the popup is given the price.
  if (pack.Currency == CurrencyType::EventAlt && collectibles_->IsCollectionComplete()) {
    return coinsPopup_->DisplayPopup(general_->DuplicatesRewardInCoinsWhenComplete, pack.Currency, reason,
                                     pack.Cost);
  }
  return ToObservable(OpenPack(reason, pack), Tasks);
}

// The pack is taken by value, because the coroutine may go on after GivePack has returned and its
// local is gone.
Task<> CardPacks::OpenPack(UpdateReason reason, BuyInfo pack) {
  if (!Pay(reason, pack)) co_return;
  const bool secondPackWon =
      co_await RecordAndReveal(PickRandomItems(pack.Count, reason), reason).FirstAsync(Lifetime());
  // The second pack has the size of the first and costs nothing. Its own answer is ignored, so a
  // purchase opens two packs at the most.
  if (secondPackWon)
    co_await GiveFreeCards(pack.Count, reason, UpdateReason::RewardedVideo).FirstAsync(Lifetime());
}

bool CardPacks::Pay(UpdateReason reason, const BuyInfo& pack) {
  // Checked again at the moment of payment. On failure neither the welcome flag nor the balance
  // has been touched, and OpenPack draws nothing.
  if (!wallet_->IsTransactionPossible(pack.Currency, -pack.Cost)) {
    log::Error("ItemUnlocked but cannot succeed transaction");
    return false;
  }
  // First, since those who hear of the payment work out the next pack's price.
  if (reason == UpdateReason::CollectibleWelcomePack) userData_->SetCollectionWelcomePackGiven(true);
  wallet_->AddTransaction(pack.Currency, reason, -pack.Cost);
  return true;
}

// The result can be shorter than the count, so callers use its size for what was really drawn.
std::vector<CollectibleReward> CardPacks::PickRandomItems(int count, UpdateReason reason) {
  switch (reason) {
    case UpdateReason::CollectibleUnlockRandom: return collectibles_->UnlockCollectibles(count, false);
    case UpdateReason::CollectibleWelcomePack: return collectibles_->UnlockCollectibles(count, true);
    case UpdateReason::CollectibleUseDuplicates: return collectibles_->UnlockNotOwnedCollectibles(count);
    default:
      throw std::out_of_range(
          fmt::format("reason: Unexpected reason for collectible unlock {}.", contracts::NameOf(reason)));
  }
}

// `drawnAs` picks the way of drawing, while `reason` goes to the wallet, the reports and the
// reveal.
Observable<bool> CardPacks::GiveFreeCards(int count, UpdateReason drawnAs, UpdateReason reason) {
  wallet_->AddTransaction(CurrencyType::Event, reason, 0);
  return RecordAndReveal(PickRandomItems(count, drawnAs), reason);
}

Observable<bool> CardPacks::RecordAndReveal(std::vector<CollectibleReward> cards, UpdateReason reason) {
  // A duplicate pays one unit of the second currency instead of being reported. A pack of 4 with 1
  // duplicate makes one transaction and 3 reports, each of which gives 4 as the size of the pack.
  for (const CollectibleReward& card : cards) {
    if (card.IsDuplicate()) {
      wallet_->AddTransaction(CurrencyType::EventAlt, reason, 1);
    } else {
      Report(card, reason, static_cast<int>(cards.size()));
    }
  }
  // Further categories are revealed by completed ones, so a pack that unlocked no card can skip
  // this.
  if (std::ranges::any_of(cards, &CollectibleReward::IsUnlocked)) collectibles_->UpdateCategoriesVisibility();
  collectibles_->ReportUnrewardedCategories();
  // The draw already ended once when the cards were picked. This second call covers the credits
  // and the reward count written since then, and has to come before the reveal.
  userData_->EndDraw();
  return revealPopup_->DisplayRandomUnlockPopup(std::move(cards), reason);
}

// UnlockedItems counts the cards of the open categories, whether or not the player has completed
// them.
void CardPacks::Report(const CollectibleReward& card, UpdateReason reason, int cardsInPack) {
  const CollectibleItem& item = card.Collectible;
  unitsGiven_->OnNext({.Reason = reason,
                       .Type = WordGameEventType::Collection,
                       .ReasonAmount = cardsInPack,
                       .ObjectId = CardKey(item.CategoryId, item.Quality),
                       .CategoryId = item.CategoryId,
                       .Rarity = static_cast<int>(item.Quality),
                       .Amount = card.Count,
                       .CategoryCount = static_cast<int>(RaritiesCount),
                       .TotalItems = collectibles_->GetItemsCount(/*total=*/true),
                       .UnlockedItems = collectibles_->GetItemsCount(/*total=*/false)});
}

}  // namespace lorvane::collections
