/*
 * Leads into the collection screen from the home and header buttons, and works through the popups
 * that wait once it is open. WaitForOpenedValidation picks one step per call: a step that may have
 * successors reports Continue when it closes, and Complete is reported when nothing is left.
 */
#include "collections/cards/screen/collection_view_entity.h"

#include "collections/cards/card_packs.h"
#include "collections/cards/collection_alert_bubble.h"
#include "collections/cards/popups/explanation_popups.h"
#include "collections/cards/popups/information_popups.h"
#include "contracts/events/actual_event.h"
#include "data/profile/user_data.h"
#include "data/tutorial/tutorial_status.h"
#include "engine/assets/pictures.h"
#include "hud/header/header_exposer.h"
#include "hud/screens/home_view_exposer.h"
#include "hud/wallet/currencies_current_value_controller.h"

namespace lorvane::collections {

using data::LevelKindEnum;
using data::TutorialStatus::IsLastPureTutorial;
using data::TutorialStatus::NextTutorialStep;

void CollectionViewEntity::InitializeController() {
  EnterOn(home_->collectionButton->OnClickAsObservable());
  // The filter is asked at each click, so the wallet button leads here only while a collection
  // event is the actual one.
  EnterOn(header_->EventWalletButton->OnClickAsObservable().Where(
      [this] { return events_->ActualEventType() == contracts::WordGameEventType::Collection; }));
  AddAlertBubbles();
}

void CollectionViewEntity::AddAlertBubbles() const {
  AddCollectionAlertBubble(*home_->collectionButton, *pictures_);
  // During a tournament this button leads there instead.
  const hud::HeaderButtonBehaviour& wallet = *header_->EventWalletButton;
  AddCollectionAlertBubble(
      *wallet.Button(), *pictures_,
      {.DontShowOnOtherEvent = true, .Pulse = Ref<TimelinePlayer>(wallet.NotificationAnimation())});
}

void CollectionViewEntity::WaitForOpenedValidation(ViewEntity*) {
  // The order of the branches is the order of priority, and only the first that applies is taken.
  // A branch that ends in Continue must make its own condition false, or the next check would
  // choose it again.
  const bool holdsDuplicates = wallet_->Balance(contracts::CurrencyType::EventAlt) >= 1;
  if (holdsDuplicates && !userData_->CollectibleDuplicatesTutorialViewed()) {
    ContinueAfter(ExplainDuplicates());
  } else if (packs_->CanGiveRandomPack()) {
    ContinueAfter(packs_->GiveRandomPack());
  } else if (userData_->IsCollectionCategoriesRevealedOrUnlockedPopupRequired()) {
    ContinueAfter(categoryRevealed_->DisplayPopup());
  } else if (IsLastPureTutorial(LevelKindEnum::Main, userData_->CollectionTutorialStep(),
                                /*collection=*/true)) {
    // Ends in Complete and not in Continue, so no further popup follows this one.
    lastExplanation_->DisplayPopup().Subscribe([this] { EndTutorial(); }).AddTo(Disposable);
  } else {
    InformOpenedValidationComplete();
  }
}

void CollectionViewEntity::ContinueAfter(const Observable<Unit>& closed) {
  closed.Subscribe([this] { InformOpenedValidationContinue(); }).AddTo(Disposable);
}

Observable<Unit> CollectionViewEntity::ExplainDuplicates() {
  return duplicateTutorial_->DisplayPopup().SelectMany([this] {
    // Set between the two popups, so the first is not repeated if the second is cut short. The
    // same flag lets the duplicates button answer taps.
    userData_->SetCollectibleDuplicatesTutorialViewed(true);
    return duplicateExplanation_->DisplayPopup();
  });
}

void CollectionViewEntity::EndTutorial() {
  // The next step is derived from the current one and stored before completion is reported, so
  // whatever follows already sees the tutorial as advanced.
  userData_->SetCollectionTutorialStep(
      NextTutorialStep(LevelKindEnum::Main, userData_->CollectionTutorialStep(), /*collection=*/true));
  InformOpenedValidationComplete();
}

}  // namespace lorvane::collections
