// Keeps the collection screen up to date and answers its buttons, for one visit.
#pragma once

#include "engine/core/observable.h"
#include "engine/scene/ref.h"
#include "foundation/abstract_controller.h"

namespace lorvane::hud {
// Forward declarations are enough here, because these types appear only in references, Ref and
// Inject; the .cpp includes the full ones.
class CommonInjectables;
class WordGameEventManager;
}  // namespace lorvane::hud

namespace lorvane::collections {

class CardPacks;
class CollectiblesSave;
class CollectionCategoryRevealedPopupFlowEntity;
class CollectionCategoryRewardPopupFlowEntity;
class CollectionDuplicateExplanationPopupFlowEntity;
class CollectionItemPopupFlowEntity;
class ICollectionRefreshListStream;
struct CollectibleCategory;
struct CollectibleCategoryExposer;
struct CollectiblesConfiguration;
struct CollectionGeneralConfiguration;
struct CollectionViewExposer;

class CollectionViewController final : public AbstractController<> {
 public:
  explicit CollectionViewController(Ref<CollectionViewExposer> exposer) : exposer_(std::move(exposer)) {}

 private:
  void InitializeController() override;

  void FillList();
  // Called through the list adapter's callback, once for each filling of a row, so it must cope
  // with a row that was filled before.
  void FillRow(CollectibleCategoryExposer& row, const CollectibleCategory& category, CancellationToken token);
  void RefreshList(bool hasDuplicate) const;

  void FollowDuplicates();
  void ShowDuplicates(int stock) const;
  void UseDuplicates();
  void FollowPackGauge();
  void ShowPackGauge() const;
  void FollowSchedule();

  Inject<hud::CommonInjectables> common_{*this};
  Inject<hud::WordGameEventManager> events_{*this};
  Inject<CollectiblesConfiguration> configuration_{*this};
  Inject<CollectionGeneralConfiguration> general_{*this};
  // Only read here, for visibility, unlocking and card counts.
  Inject<CollectiblesSave> save_{*this};
  Inject<CardPacks> packs_{*this};
  // Carries whether a duplicate has turned up, which RefreshList uses to reveal the duplicates
  // button.
  Inject<ICollectionRefreshListStream> refreshList_{*this};
  Inject<CollectionItemPopupFlowEntity> zoomPopup_{*this};
  Inject<CollectionCategoryRewardPopupFlowEntity> rewardPopup_{*this};
  Inject<CollectionCategoryRevealedPopupFlowEntity> revealedPopup_{*this};
  Inject<CollectionDuplicateExplanationPopupFlowEntity> duplicatesPopup_{*this};

  Ref<CollectionViewExposer> exposer_;
  // Holds the subscription to the latest duplicate pack. It is a member because a local one would
  // be gone when UseDuplicates returns; the next pack replaces it.
  Subscription duplicatesPack_;
};

}  // namespace lorvane::collections
