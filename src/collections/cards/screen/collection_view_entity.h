// The way into the collection screen, and the popups that wait there, one after another.
#pragma once

#include "navigation/views/addressable_view_entity.h"

namespace lorvane::inline engine {
// The namespace is inline, so pictures_ below can name this class without engine::.
class Pictures;
}

namespace lorvane::data {
class UserData;
}

namespace lorvane::contracts {
class IActualEvent;
}

namespace lorvane::hud {
class CurrenciesCurrentValueController;
class HeaderExposer;
struct HomeViewExposer;
}  // namespace lorvane::hud

namespace lorvane::collections {

class CardPacks;
class CollectionCategoryRevealedPopupFlowEntity;
class CollectionDuplicateExplanationPopupFlowEntity;
class CollectionDuplicateTutorialPopupFlowEntity;
class CollectionExplanationStep2PopupFlowEntity;
struct CollectionViewExposer;

class CollectionViewEntity final : public navigation::AddressableViewEntity<CollectionViewExposer> {
 public:
  CollectionViewEntity() : AddressableViewEntity(contracts::ViewEntityId::Collection) {}

  // The implementation ignores the view it came from; what to show depends only on the wallet, the
  // packs and the user data.
  void WaitForOpenedValidation(ViewEntity* from) override;

 private:
  void InitializeController() override;
  void AddAlertBubbles() const;

  // Reports when closed emits a value. A stream that merely ends without one would leave the
  // opening check waiting.
  void ContinueAfter(const Observable<Unit>& closed);
  // Emits when the second of its two popups does, not the first.
  Observable<Unit> ExplainDuplicates();
  void EndTutorial();

  Inject<data::UserData> userData_{*this};
  Inject<contracts::IActualEvent> events_{*this};
  // Asked only for the EventAlt balance, to tell whether a duplicate is held.
  Inject<hud::CurrenciesCurrentValueController> wallet_{*this};
  Inject<hud::HeaderExposer> header_{*this};
  Inject<hud::HomeViewExposer> home_{*this};
  Inject<Pictures> pictures_{*this};
  // Both decides whether a random pack is due and gives it.
  Inject<CardPacks> packs_{*this};
  Inject<CollectionDuplicateTutorialPopupFlowEntity> duplicateTutorial_{*this};
  Inject<CollectionDuplicateExplanationPopupFlowEntity> duplicateExplanation_{*this};
  Inject<CollectionCategoryRevealedPopupFlowEntity> categoryRevealed_{*this};
  Inject<CollectionExplanationStep2PopupFlowEntity> lastExplanation_{*this};
};

}  // namespace lorvane::collections
