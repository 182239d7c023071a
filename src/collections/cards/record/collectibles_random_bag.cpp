/*
 * Keeps a list of the cards that a bag's rule admits and draws from it by weight. Fill builds the
 * list from the configuration and the player's record; the draws all end in DrawWithFilter, which
 * picks an entry and passes it to Collect to update the record. Drawing does not shorten the list,
 * so a caller that wants no repeats has to call Remove.
 */
#include "collections/cards/record/collectibles_random_bag.h"

#include <stdexcept>

#include "collections/cards/record/collectibles_configuration.h"
#include "collections/cards/record/collectibles_save.h"
#include "collections/weighted_draw.h"

namespace lorvane::collections {
namespace {

// Stored for a category that the record first hears of through a draw.
constexpr int UnknownCategoryIndex = -1;

}  // namespace

void CollectiblesRandomBag::Fill() {
  entries_.clear();
  for (const CollectibleCategory& category : configuration_.Categories()) {
    for (const CollectibleItem& card : category.Items) {
      if (Belongs(card)) entries_.push_back({&card, &category});
    }
  }
}

// Cards are compared by value, so a copy from a reward will do. A card that is not in the bag
// changes nothing, not even an empty bag. The refill applies the rule to the present record and
// can come out empty again.
void CollectiblesRandomBag::Remove(const CollectibleItem& card) {
  const bool removed = std::erase_if(entries_, [&](const Entry& entry) { return *entry.Card == card; }) > 0;
  if (removed && entries_.empty()) Fill();
}

std::optional<CollectibleReward> CollectiblesRandomBag::Draw() {
  return DrawWithFilter([](const CollectibleItem&) { return true; });
}

std::optional<CollectibleReward> CollectiblesRandomBag::DrawWithFilter(const Match& match) {
  const auto weightOf = [&](const Entry& entry) {
    // A weight of 0 keeps a card out of this draw while it stays in the bag.
    return match(*entry.Card) ? DrawProbability(entry.Card->Quality) : 0;
  };
  const Entry* drawn = DrawWeighted(entries_, weightOf, random_);
  return drawn ? std::optional(Collect(*drawn)) : std::nullopt;
}

std::optional<CollectibleReward> CollectiblesRandomBag::DrawCheating(const Match& match,
                                                                     const Match& fallback) {
  std::optional<CollectibleReward> reward = DrawWithFilter(match);
  if (!reward && fallback) reward = DrawWithFilter(fallback);
  return reward ? reward : Draw();
}

bool CollectiblesRandomBag::Belongs(const CollectibleItem& card) const {
  switch (type_) {
    case CollectibleBagType::AllItems: return true;
    case CollectibleBagType::NotOwnedItems:
      // A category the record does not know reads as closed, so its cards are left out here and
      // from the unlocked bag.
      return save_.Get(card.CategoryId).IsOpen() && !IsOwned(card.Quality, save_.GetCollectibleCount(card));
    case CollectibleBagType::UnlockedItems: return save_.Get(card.CategoryId).IsOpen();
    case CollectibleBagType::None: return false;
  }
  throw std::out_of_range("BagType: no such bag");
}

// A negative count marks a complete card: the record stays as it is and WasUnlocked is true.
// Otherwise one copy is added, and the copy that completes the card stores CompleteCount instead
// of the number. If a quality took 5 copies, 3 held would become 4, and 4 held would become
// CompleteCount, still with WasUnlocked false.
CollectibleReward CollectiblesRandomBag::Collect(Entry entry) {
  const CollectibleItem& card = *entry.Card;
  const CardCount held = save_.GetCollectibleCount(card);
  if (held < 0) return {card, *entry.Category, CompleteCount, /*WasUnlocked=*/true};

  const auto count = static_cast<CardCount>(IsOwned(card.Quality, held + 1) ? CompleteCount : held + 1);
  save_.SetCollectibleCount(card.CategoryId, UnknownCategoryIndex, card.Quality, count);
  return {card, *entry.Category, count, /*WasUnlocked=*/false};
}

}  // namespace lorvane::collections
