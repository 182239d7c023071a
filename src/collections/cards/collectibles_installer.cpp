/*
 * Wires the card collection into the dependency container. CollectiblesInstaller starts with the
 * record layer (configuration tables, the save, the random bags and the migration), then binds the
 * streams, the controllers, the screen and the popups. The factories capture nothing: they resolve
 * their dependencies from the container they are handed, so the save, the configuration and the
 * profile have to be bound there by the time a factory runs.
 */
#include "collections/cards/collectibles_installer.h"

#include "collections/cards/card_packs.h"
#include "collections/cards/collectibles_controller.h"
#include "collections/cards/collection_streams.h"
#include "collections/cards/popups/coin_popups.h"
#include "collections/cards/popups/event_popup.h"
#include "collections/cards/popups/explanation_popups.h"
#include "collections/cards/popups/information_popups.h"
#include "collections/cards/popups/item_popup.h"
#include "collections/cards/popups/new_tutorial_popup.h"
#include "collections/cards/popups/notifications_popup.h"
#include "collections/cards/popups/random_unlock_popup.h"
#include "collections/cards/record/collectibles_configuration.h"
#include "collections/cards/record/collectibles_migration.h"
#include "collections/cards/screen/collection_view_entity.h"
#include "collections/cards/screen/collection_view_exposer.h"
#include "data/profile/user_data.h"
#include "engine/core/json_reader.h"
#include "engine/core/packaged.h"
#include "engine/core/random.h"
#include "foundation/binding.h"
#include "navigation/views/bind_view_entity.h"

namespace lorvane::collections {
namespace {

// One factory serves the three bag types because they share a constructor: configuration, save,
// random, in that order. A bag that needs anything else cannot go through here.
template <class Bag>
void BindBag(Container& container) {
  container.BindFactory<Bag>([](Container& services) {
    return std::make_shared<Bag>(services.Resolve<CollectiblesConfiguration>(),
                                 services.Resolve<CollectiblesSave>(), services.Resolve<Random>());
  });
}

void RecordInstaller(Container& container) {
  // Read once and shared, since the general configuration and the conversion table both come from
  // this document, while the collectibles have one of their own.
  const JsonReader tuning = LoadConfig("collection");
  container.BindValue(CollectiblesConfiguration::Read(LoadConfig("collectibles")));
  container.BindValue(CollectionGeneralConfiguration::Read(tuning));
  container.BindValue(CollectionConversionTable::Read(tuning));
  // Bound under two types: the bags resolve the concrete save, and code outside the collection can
  // ask for ICollectionProgress without knowing the class.
  container.BindFactory<CollectiblesSave, CollectiblesSave, contracts::ICollectionProgress>(
      [](Container& services) {
        return std::make_shared<CollectiblesSave>(services.Resolve<data::UserData>());
      });
  BindBag<AllCollectiblesRandomBag>(container);
  BindBag<UnlockedCollectiblesRandomBag>(container);
  BindBag<NotOwnedCollectiblesRandomBag>(container);
  container.Bind<CollectiblesMigration>();
}

void PopupKindsInstaller(Container& container) {
  CollectionNotificationsPopupInstaller(container);
  CollectionEventPopupInstaller(container);
  CollectionInformationPopupsInstaller(container);
  CollectionCoinPopupsInstaller(container);
  CollectionNewTutorialPopupInstaller(container);
  CollectionRandomUnlockPopupInstaller(container);
  CollectionItemPopupInstaller(container);
  CollectionExplanationPopupsInstaller(container);
}

}  // namespace

void CollectiblesInstaller(Container& container) {
  RecordInstaller(container);
  // The popups and the alert bubble inject these streams by interface, so the interface has to be
  // named in the binding.
  BindStream<CollectibleCategoryRewardStream, ICollectibleCategoryRewardStream>(container);
  BindStream<CollectionRefreshListStream, ICollectionRefreshListStream>(container);
  // Binding it as ICollectionGauges as well is what lets the alert bubble ask for pack prices
  // without depending on the controller.
  BindController<CollectiblesController, contracts::ICollectionGauges>(container);
  BindController<CardPacks>(container);
  navigation::BindViewEntity<CollectionViewEntity>(container, "Collection/CollectionView",
                                                   BuildCollectionView);
  PopupKindsInstaller(container);
}

}  // namespace lorvane::collections
