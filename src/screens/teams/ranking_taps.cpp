/*
 * Turns a tap on a ranking row into service calls and popups. A team lookup ends in a card or a
 * reported failure. A member tap either opens the name change, or takes the leader through a
 * tooltip and a confirmation, and declining either one ends it before the service is asked.
 */
#include "screens/teams/ranking_taps.h"

#include "screens/shared/tooltip_behaviour.h"
#include "screens/teams/popups/league_team_info_popup.h"
#include "screens/teams/popups/team_confirmation_popups.h"
#include "screens/teams/state/team_controller.h"
#include "screens/teams/team_failures.h"
#include "screens/tournament/popups/pseudo_change_with_avatars_popup.h"

namespace lorvane::screens {

Task<> RankingTaps::ShowTeam(std::string teamId, CancellationToken token) {
  const auto team = co_await teamService_->GetTeamFullInfoAsync(teamId, token);
  // Checked before both outcomes, so a cancelled lookup shows neither the card nor a failure.
  token.ThrowIfCancellationRequested();
  if (team.IsErr()) co_return failures_->Report(team.Error());
  teamCard_->Display(team.Value());
}

Task<bool> RankingTaps::HandleMemberTap(ClickedRankedItemModel member, Ref<SceneObject> pinnedRow,
                                        Ref<TooltipBehaviour> tooltip, CancellationToken token) {
  if (member.IsActualUser) {
    nameChange_->Display();
    co_return false;
  }
  if (!teamController_->IsLeader() || TooltipBehaviour::Overlapped(pinnedRow, member.Transform))
    co_return false;
  if (!co_await tooltip->Open(*member.Transform, token)) co_return false;
  if (!co_await exclusion_->DisplayPopup(member.UserName).FirstAsync(token)) co_return false;

  const auto excluded = co_await teamController_->ExcludeMemberAsync(member.UserId, token);
  if (excluded.IsErr()) failures_->Report(FailureOf(excluded.Error()));
  // The controller's record is untouched by a removal, so this result is what tells the caller
  // that its list is out of date.
  co_return excluded.IsOk();
}

}  // namespace lorvane::screens
