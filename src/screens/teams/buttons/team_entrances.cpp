/*
 * Decides what a tap on the team or league button leads to, and when the league and tutorial
 * popups are offered. Enter starts a task that blocks navigation while it waits for the team info,
 * then reports trouble or goes on by state. The user data remembers the last league period and the
 * tutorial, and both the tap and CheckLeagueEvent write that period.
 */
#include "screens/teams/buttons/team_entrances.h"

#include "contracts/navigation/navigation_blocked_stream.h"
#include "data/profile/user_data.h"
#include "hud/common_injectables.h"
#include "navigation/popups/messages/message_popups.h"
#include "navigation/views/i_navigation_manager.h"
#include "navigation/views/view_entity.h"
#include "screens/teams/league/league_event_popup.h"
#include "screens/teams/league/league_view_entity.h"
#include "screens/teams/popups/team_tutorial_popup.h"
#include "screens/teams/state/team_controller.h"
#include "screens/teams/team_failures.h"

namespace lorvane::screens {
namespace {

using contracts::ViewEntityId;

constexpr Seconds LongestWaitForState{4};

}  // namespace

void TeamEntrances::Enter(ViewEntityId view) {
  // The new source is in place before the old one is cancelled, so a second tap ends the first
  // one's wait and runs on its own token.
  std::exchange(entering_, CancellationSource::Linked(Lifetime())).Cancel();
  Tasks.Forget(EnterOnceKnown(view, entering_.Token()));
}

Task<> TeamEntrances::EnterOnceKnown(ViewEntityId view, CancellationToken token) {
  common_->NavigationBlockedStream->BlockNavigation(true);
  co_await WhenAny(teams_->Info().FirstAsync(token), Delay(LongestWaitForState, token));
  common_->NavigationBlockedStream->BlockNavigation(false);

  // Read afresh, because the delay may have won the wait. The state can then still be Unknown,
  // which is reported like an error.
  const TeamInfo info = teams_->Info().Value();
  if (info.State == TeamState::Unknown || info.IsError()) {
    trouble_->Report(ServiceFailure{MessageOf(info)});
  } else if (view == ViewEntityId::League) {
    EnterLeague(info);
  } else if (info.State == TeamState::Online) {
    if (navigation::ViewEntity* team = common_->NavigationManager->Get(view)) team->TryToGoTo();
  }
}

void TeamEntrances::EnterLeague(const TeamInfo& info) {
  const TeamLeagueInfo& league = info.LeagueInfo;
  if (league.State == TeamLeaderboardState::Active || league.State == TeamLeaderboardState::HasResult) {
    leagueView_->TryToGoTo(info);
  } else if (league.State == TeamLeaderboardState::ActiveButNotRegistered) {
    // Noted before the popup shows, so that CheckLeagueEvent does not announce the same period
    // again.
    common_->UserData->SetLastSeenLeagueEvent(league.PeriodInfo->Id);
    eventPopup_->Display();
  }
}

std::optional<Observable<bool>> TeamEntrances::CheckLeagueEvent() {
  const auto period = teams_->Info().Value().LeagueInfo.PeriodInfo;
  if (!period || period->Id == common_->UserData->LastSeenLeagueEvent()) return std::nullopt;
  // Here the period is noted only when the popup answers. The id is copied because the local
  // period is gone by then.
  return eventPopup_->DisplayPopup().Do(
      [this, id = period->Id] { common_->UserData->SetLastSeenLeagueEvent(id); });
}

std::optional<Observable<Unit>> TeamEntrances::CheckTeamTutorial() {
  data::UserData& profile = *common_->UserData;
  if (profile.TeamTutorialViewed() || !profile.TeamUnlocked.Value()) return std::nullopt;
  // Marked as soon as it is offered, so a later check returns nothing even if the popup was never
  // finished.
  profile.SetTeamTutorialViewed(true);
  return tutorialPopup_->DisplayPopup();
}

}  // namespace lorvane::screens
