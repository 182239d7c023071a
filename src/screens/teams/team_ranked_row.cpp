/*
 * Builds a team's row from the shared ranked row, with an emblem loader set on the profile
 * picture, and makes the function that fills such rows and forwards their taps.
 */
#include "screens/teams/team_ranked_row.h"

#include "engine/ui/button.h"
#include "screens/shared/icon_for_rank_delegate.h"

namespace lorvane::screens {
namespace {

Task<> ServeTaps(Ref<Button> button, std::string teamId, Subject<std::string> tapped,
                 CancellationToken token) {
  // The subscription lives in the coroutine's frame, so taps are served until the token is
  // cancelled. The lambda may capture by reference because teamId and tapped are parameters held
  // in that same frame.
  const Subscription taps = button->OnClickAsObservable().Subscribe([&] { tapped.OnNext(teamId); });
  co_await WaitUntilCanceled(token);
}

}  // namespace

TeamRankedRow BuildTeamRankedRow(presentation::Kit& kit) {
  TeamRankedRow row{BuildRankedRow(kit, "home/league", "home/league")};
  row.rewards->SetActive(false);
  row.emblem = row.profilePictureImage->Object().Add<TeamLogoLoaderDelegate>(row.profilePictureImage);
  return row;
}

TeamRowFill TeamRowFiller(const IconForRankDelegate& icons, const Subject<std::string>& tapped) {
  return [icons, tapped](int, const std::shared_ptr<TeamRankedRow>& row, const RankedItemModel& team,
                         bool isOwnTeam, const CancellationToken& token) {
    row->Show(team, isOwnTeam, icons);
    row->EditNameIcon->SetActive(false);
    row->emblem->SetLogo(team.ProfilePictureId);
    return ServeTaps(row->button, team.UserId, tapped, token);
  };
}

}  // namespace lorvane::screens
