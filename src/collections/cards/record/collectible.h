// Cards, their categories, and what a draw gives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/text/localized_string.h"

namespace lorvane::collections {

enum class ItemQuality { OneStar, TwoStars, ThreeStars, FourStars };

// A category has one card of each quality, in this order.
inline constexpr std::size_t RaritiesCount = 4;
inline constexpr std::array Qualities{ItemQuality::OneStar, ItemQuality::TwoStars, ItemQuality::ThreeStars,
                                      ItemQuality::FourStars};
constexpr std::size_t SlotOf(ItemQuality quality) { return static_cast<std::size_t>(quality); }

// Both throw std::out_of_range for an unknown quality.
int CountToUnlock(ItemQuality quality);
int DrawProbability(ItemQuality quality);

// The copies held of a card, until it has enough of them: from then on, CompleteCount.
using CardCount = std::int8_t;
using CardCounts = std::array<CardCount, RaritiesCount>;
inline constexpr CardCount CompleteCount = -1;

bool IsOwned(ItemQuality quality, int count);
bool AreAllComplete(const CardCounts& counts);

struct CollectibleItem {
  std::string Id;
  std::string CategoryId;
  LocalizedString Name;
  ItemQuality Quality = ItemQuality::OneStar;
  // The picture's address.
  std::string Image;

  bool operator==(const CollectibleItem& other) const {
    return Id == other.Id && CategoryId == other.CategoryId && Quality == other.Quality;
  }
};

struct CollectibleCategory {
  std::string CategoryId;
  int CategoryIndex = 0;
  // Its id in the oldest format of the record.
  std::string OldId;
  LocalizedString Name;
  std::array<CollectibleItem, RaritiesCount> Items;
  // Its cards are drawn once it is both unlocked, by this level...
  int UnlockLevel = 0;
  // ...and revealed, if it may be, by this many complete categories.
  bool IsVisible = true;
  int CategoryCountToReveal = 0;

  bool operator==(const CollectibleCategory& other) const {
    return CategoryId == other.CategoryId && CategoryIndex == other.CategoryIndex;
  }
};

struct CollectibleReward {
  CollectibleItem Collectible;
  CollectibleCategory Category;
  // After the draw.
  int Count = 0;
  bool WasUnlocked = false;

  bool IsNew() const { return Count == 1 && !WasUnlocked; }
  // This draw completed the card.
  bool IsUnlocked() const { return Count < 0 && !WasUnlocked; }
  bool IsDuplicate() const { return Count < 0 && WasUnlocked; }
};

// "flowers.2": how analytics and the oldest record name a card.
std::string CardKey(std::string_view categoryId, ItemQuality quality);

}  // namespace lorvane::collections
