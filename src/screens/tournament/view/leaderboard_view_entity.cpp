/*
 * Runs the opening of the tournament's view as tasks that await popups. TryToGoTo stores the info
 * on which WaitForOpenedValidation later branches: a first visit goes to Explain, a result not yet
 * shown goes to ShowResult, and otherwise the opening completes at once. ShowResult has
 * CheckCupReward pay out the cups, then shows the chests they opened. Both tasks run on the view's
 * lifetime token and must report to the validation themselves.
 */
#include "screens/tournament/view/leaderboard_view_entity.h"

#include "collections/avatars/avatar_save.h"
#include "data/profile/user_data.h"
#include "hud/common_injectables.h"
#include "hud/flights/add_currency_animation_behaviour.h"
#include "hud/flights/front_exposer.h"
#include "navigation/views/i_navigation_manager.h"
#include "screens/tournament/popups/end_tournament_popup.h"
#include "screens/tournament/popups/explanation_popups.h"
#include "screens/tournament/popups/pseudo_change_with_avatars_popup.h"
#include "screens/tournament/popups/tuto_to_avatar_popup.h"
#include "screens/tournament/popups/unlock_chest_popup.h"
#include "screens/tournament/state/leaderboard_controller.h"

namespace lorvane::screens {
namespace {

using contracts::ViewEntityId;

constexpr hud::FlightSettings TrophyFlight{
    .MaxCoins = 10, .CoinsRatio = 1, .Delta = 0.05s, .DurationPerItem = 0.6s};

}  // namespace

// The info is stored before the navigation starts, because WaitForOpenedValidation reads it.
void LeaderboardViewEntity::TryToGoTo(LeaderboardInfo info) {
  currentInfo_ = std::move(info);
  ViewEntity::TryToGoTo();
}

// The view is kept while the player visits the shop or the avatars.
bool LeaderboardViewEntity::ShouldReleaseWhenGoingTo(const ViewEntity& to) const {
  return to.Id() != ViewEntityId::Shop && to.Id() != ViewEntityId::Avatar;
}

// The tutorial comes first, even when a result is waiting.
void LeaderboardViewEntity::WaitForOpenedValidation(ViewEntity*) {
  if (!common_->UserData->TournamentTutorialViewed()) return Tasks.Forget(Explain(Lifetime()));
  if (currentInfo_.State == LeaderboardState::HasResult) return Tasks.Forget(ShowResult(Lifetime()));
  InformOpenedValidationComplete();
}

Task<> LeaderboardViewEntity::Explain(CancellationToken token) {
  co_await helpPopup_->DisplayPopup().FirstAsync(token);
  // Set after the wait, so that an explanation cancelled halfway is shown again on the next visit.
  common_->UserData->SetTournamentTutorialViewed(true);
  InformOpenedValidationContinue();
  namePopup_->Display();
}

Task<> LeaderboardViewEntity::ShowResult(CancellationToken token) {
  co_await endPopup_->DisplayPopup(currentInfo_).FirstAsync(token);

  // Read before CheckCupReward adds the cups, so that it describes the player without the new
  // chests. No avatars before and one chest opened makes leadToAvatars true; with avatars before,
  // the chest popup is shown alone.
  const bool hadAvatars = avatarUserData_->HasAnyAvatarsOrPieces();
  const std::vector<OpenedChest> chests = co_await CheckCupReward(token);
  const bool leadToAvatars = !chests.empty() && !hadAvatars;
  if (!chests.empty()) co_await chestPopup_->DisplayPopup(chests).FirstAsync(token);
  if (leadToAvatars) co_await toAvatarsPopup_->DisplayPopup(ViewExposer()).FirstAsync(token);

  leaderboard_->RefreshData(LeaderboardRefreshReason::ResultDisplayed);
  // Keeps the same info from leading to ShowResult again.
  currentInfo_ = WithState(currentInfo_, LeaderboardState::ResultDisplayed);
  InformOpenedValidationComplete();
  if (ViewEntity* avatars = Navigation().Get(ViewEntityId::Avatar); avatars && leadToAvatars)
    avatars->GoTo(true);
}

Task<std::vector<OpenedChest>> LeaderboardViewEntity::CheckCupReward(CancellationToken token) {
  if (!endPopup_->RewardToGive()) co_return {};
  endPopup_->RewardGiven();
  // The amount and the season come from the popup's info, the chest configs from currentInfo_.
  const LeaderboardInfo& paid = endPopup_->CurrentInfo();
  if (!paid.ResultInfo || !paid.SeasonId) co_return {};

  const int cups = paid.ResultInfo->Reward.EventCurrency;
  // The cups are added before the flight starts, so cancelling the Delay below does not undo them.
  std::vector<OpenedChest> chests = chests_->AddCups(cups, *paid.SeasonId, currentInfo_.ChestsConfigs);

  const Ref<LeaderboardViewExposer> view = ViewExposer();
  auto flight = common_->FrontExposer->CoinFlight(TrophyFlight, cups, view->TrophyStartPoint(),
                                                  {.EndPoint = view->ProgressBar.ScoreIcon});
  flight.Currency = contracts::CurrencyType::EventAlt;
  flight.AnimationBehaviour = hud::FlightTemplate(view->trophy, hud::AmountBubble::Hidden);
  common_->AnimateAddCurrencyStream->AnimateCurrency(flight);
  co_await Delay(flight.AnimationDuration(), token);
  co_return chests;
}

}  // namespace lorvane::screens
