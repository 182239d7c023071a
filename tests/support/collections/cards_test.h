// The base of tests of the card collection, with a small set of cards in place of the game's.
#pragma once

#include "collections/cards/collectibles_controller.h"
#include "collections/cards/record/collectibles_configuration.h"
#include "collections/cards/record/collectibles_save.h"
#include "support/hud/hud_test.h"

namespace lorvane::collections {

inline constexpr CardCounts AllComplete{-1, -1, -1, -1};

// Open from the start, unless told otherwise.
CollectibleCategory MakeCategory(const std::string& id, int unlockLevel = 0, int countToReveal = 0);

// A collection event is running, and the player's record is in the current format.
class CardsTest : public hud::HudTest {
 public:
  CardsTest();

  // Before the start: gives the player an open category with these counts.
  void Hold(const std::string& categoryId, CardCounts counts);
  // Credits at once, as a level's rewards do.
  void Earn(contracts::CurrencyType currency, int amount);

  CollectiblesController& Collectibles() const { return Get<CollectiblesController>(); }
  CollectiblesSave& Save() const { return Get<CollectiblesSave>(); }
  std::vector<CollectibleCategory>& Categories() { return Cards.CategoryBatches.front().Categories; }

  CollectiblesConfiguration Cards{{{.Categories = {MakeCategory("birds")}}}};
  CollectionConversionTable Conversions;

 protected:
  void Install(Container& container) override;
};

}  // namespace lorvane::collections
