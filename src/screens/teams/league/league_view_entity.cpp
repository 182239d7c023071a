/*
 * Runs one visit to the league screen. The record given to TryToGoTo decides the header text in
 * Open and then what Greet does: help first if it was not yet viewed, next a waiting result, and
 * last the report that opening is complete. Each step is awaited before the next begins.
 */
#include "screens/teams/league/league_view_entity.h"

#include "data/profile/user_data.h"
#include "engine/text/localized_label.h"
#include "screens/teams/league/league_end_popup.h"
#include "screens/teams/league/league_help_popup.h"
#include "screens/teams/state/team_controller.h"

namespace lorvane::screens {

using contracts::ViewEntityId;

bool LeagueViewEntity::TryToGoTo(TeamInfo teamInfo) {
  teamInfo_ = std::move(teamInfo);
  return ViewEntity::TryToGoTo();
}

// Going to the shop keeps the view; going anywhere else releases it.
bool LeagueViewEntity::ShouldReleaseWhenGoingTo(const ViewEntity& to) const {
  return to.Id() != ViewEntityId::Shop;
}

bool LeagueViewEntity::HasResult() const {
  return teamInfo_.LeagueInfo.State == TeamLeaderboardState::HasResult;
}

void LeagueViewEntity::Open(ViewEntity* from) {
  ShowText(*ViewExposer()->HeaderText, Text(HasResult() ? "League/Ended" : "League/Explanation"));
  AddressableViewEntity::Open(from);
}

void LeagueViewEntity::WaitForOpenedValidation(ViewEntity*) { Tasks.Forget(Greet()); }

Task<> LeagueViewEntity::Greet() {
  if (!userData_->LeagueHelpViewed()) {
    co_await help_->DisplayPopup().FirstAsync(Lifetime());
    userData_->SetLeagueHelpViewed(true);
  }
  if (HasResult()) co_await HandleResult();
  InformOpenedValidationComplete(ViewEntityId::Home);
}

Task<> LeagueViewEntity::HandleResult() {
  TeamLeagueInfo& league = teamInfo_.LeagueInfo;
  // A missing ResultInfo does not count as having no share, so the end popup is shown then.
  const bool hasNoShare =
      league.ResultInfo && league.ResultInfo->MemberScoreStatus == backend::MemberScoreStatus::NotAllowed;
  if (!hasNoShare) {
    co_await endPopup_->DisplayPopup(teamInfo_).FirstAsync(Lifetime());
  } else if (!co_await endPopup_->SetResultDisplayed(league.SeasonId, Lifetime())) {
    co_return;
  }
  teamController_->RefreshData(TeamController::RefreshReason::ResultDisplayed);
  // Makes HasResult false for the held record. The early return above skips this, so a failed
  // report leaves the result waiting.
  league = league.ChangeState(TeamLeaderboardState::ResultDisplayed);
}

}  // namespace lorvane::screens
