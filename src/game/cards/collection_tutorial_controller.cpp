/*
 * Leads the player through the two popups of the collection's tutorial, the first when the game
 * view opens and the second when event currency is at hand. The step lives in the profile, and the
 * conditions read it afresh through Ask. Both chains are set up at the start and wait for their
 * own step, so the tutorial can resume at either. Advance moves the step on after each popup.
 */
#include "game/cards/collection_tutorial_controller.h"

#include "collections/cards/popups/explanation_popups.h"
#include "contracts/currency/currency_update_stream.h"
#include "contracts/events/actual_event.h"
#include "data/profile/user_data.h"
#include "data/tutorial/tutorial_status.h"
#include "game/level/current_level.h"
#include "game/view/game_view_entity.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "navigation/views/i_navigation_manager.h"

namespace lorvane::game {
namespace {

using namespace data::TutorialStatus;
using contracts::CurrencyType;

// Asks one of TutorialStatus's questions about the collection's tutorial.
template <class Question>
auto Ask(Question question, const hud::CommonInjectables& common) {
  return question(data::LevelKindEnum::Main, common.UserData->CollectionTutorialStep(), /*collection=*/true);
}

bool IsLeafFromBoard(const contracts::CurrencyUpdate& update) {
  // An amount of at least 1 leaves out spending.
  return update.Type == CurrencyType::Event && update.Amount >= 1 &&
         update.Reason == contracts::UpdateReason::IncentiveCell;
}

}  // namespace

void CollectionTutorialController::InitializeController() {
  if (Ask(IsTutorialEnded, *common_)) return;

  // The condition comes before Take, so openings that do not qualify leave the popup still to
  // come.
  view_->Opened()
      .Where([this] { return ShouldExplainLeaves(); })
      .Take(1)
      .SelectMany([this] { return leavesPopup_->DisplayPopup(*current_->Value); })
      .Subscribe([this] { Advance(); })
      .AddTo(Disposable);

  FirstPackAffordable()
      .Where([this] { return IsCollectionEvent() && Ask(IsTutorialGame, *common_); })
      .Take(1)
      .SelectMany([this] { return packPopup_->DisplayPopup(); })
      .Subscribe([this] {
        // The step is stored before the view changes.
        Advance();
        common_->NavigationManager->GoTo(contracts::ViewEntityId::Collection);
      })
      .AddTo(Disposable);
}

bool CollectionTutorialController::IsCollectionEvent() const {
  return events_->ActualEventType() == contracts::WordGameEventType::Collection;
}

bool CollectionTutorialController::ShouldExplainLeaves() const {
  const int firstLevel = common_->Config().GetInt("first_level_for_collection_event");
  return !IsDaily(*current_->Value) && Ask(IsStepByStepGame, *common_) && IsCollectionEvent() &&
         common_->UserData->HighestUnlockedMainLevel.Value() >= firstLevel;
}

// A leaf that comes with a level's last word waits for the next opening.
Observable<Unit> CollectionTutorialController::FirstPackAffordable() const {
  // Covers leaves gained earlier, such as with a last word, which leafFound passes over.
  const auto openedWithLeaves = view_->Opened().Where([this] {
    return Ask(IsStepByStepEnded, *common_) && common_->Wallet->Balance(CurrencyType::Event) > 0;
  });
  const auto leafFound = common_->CurrencyUpdateStream->Where(&IsLeafFromBoard).Where([this] {
    // An update may come with no level set, and IsSolved needs one.
    return current_->Value && !IsSolved(*current_->Value);
  });
  return openedWithLeaves.Merge(leafFound.AsUnit());
}

void CollectionTutorialController::Advance() const {
  // The new step is worked out from the stored one, so a second call for the same popup would skip
  // a step.
  common_->UserData->SetCollectionTutorialStep(Ask(NextTutorialStep, *common_));
}

}  // namespace lorvane::game
