/*
 * Prepares a profile, a small set of cards and the few neighbours that the collection needs. A
 * test arranges the profile and Cards first; Install then binds the collection and swaps in the
 * test's cards when the container is built.
 */
#include "support/collections/cards_test.h"

#include "collections/cards/collectibles_installer.h"
#include "contracts/level/game_entry.h"
#include "engine/ui/button.h"
#include "hud/screens/home_view_exposer.h"

namespace lorvane::collections {
namespace {

// Stands in for the way into a level: leaving the collection for a game does nothing here.
struct NoBoard final : contracts::IGameEntry {
  void GoFromHome(bool) override {}
  void GoFromEventPopup() override {}
  void GoFromCalendar() override {}
};

}  // namespace

CollectibleCategory MakeCategory(const std::string& id, int unlockLevel, int countToReveal) {
  CollectibleCategory category{.CategoryId = id,
                               .OldId = "old_" + id,
                               .Name = Text("CardCategory/Flowers"),
                               .UnlockLevel = unlockLevel,
                               .CategoryCountToReveal = countToReveal};
  // One card for each quality, in the slot of that quality. They share name and picture, so only
  // key and quality tell them apart.
  for (const ItemQuality quality : Qualities) {
    category.Items[SlotOf(quality)] = {CardKey(id, quality), id, Text("Card/Rose"), quality, "cards/rose"};
  }
  return category;
}

CardsTest::CardsTest() {
  // Set before the start, so the services find the collection unlocked, with the conversion and
  // the tutorial already behind the player.
  Profile->CollectiblesUnlocked.SetValue(true);
  Profile->SetNewCollectiblesConverted(true);
  Profile->SetCollectibleDuplicatesTutorialViewed(true);
}

void CardsTest::Hold(const std::string& categoryId, CardCounts counts) {
  // Writes through a save object of its own, since the container's does not exist before the
  // start; the two meet in the profile.
  CollectiblesSave(*Profile).CreateCategoryItem(
      {.CategoryId = categoryId, .ItemsCount = counts, .IsUnlocked = true, .IsVisible = true},
      /*write=*/true);
}

void CardsTest::Earn(contracts::CurrencyType currency, int amount) {
  Wallet().AddTransaction(currency, contracts::UpdateReason::Debug, amount);
}

void CardsTest::Install(Container& container) {
  container.BindFactory<hud::HomeViewExposer>([](Container& services) {
    Button& button = services.Resolve<Scene>().Root().AddChild("collection").Add<Button>();
    return std::make_shared<hud::HomeViewExposer>(hud::HomeViewExposer{.collectionButton = button});
  });
  container.Bind<NoBoard, contracts::IGameEntry>();
  CollectiblesInstaller(container);
  // Must follow the installer, whose own cards these replace. They are copies, so a change to
  // Cards after this point does not reach the services.
  container.Rebind(std::make_shared<CollectiblesConfiguration>(Cards));
  container.Rebind(std::make_shared<CollectionConversionTable>(Conversions));
}

}  // namespace lorvane::collections
