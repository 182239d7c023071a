/*
 * Keeps the league's team and member rankings in step with the team's league state. Each state
 * starts a load through the service, which gets the row bindings in lists_; a newer load cancels
 * the one before it through loading_. Taps on rows go through two subjects to two endless loops
 * that answer them one at a time. A new name or picture of the player is written straight into the
 * player's row, without a load.
 */
#include "screens/teams/league/league_lists_controller.h"

#include "collections/avatars/avatar_loader.h"
#include "engine/scene/canvas_group.h"
#include "foundation/token_helper.h"
#include "screens/shared/avatar_loader_delegate.h"
#include "screens/shared/loading_spinner.h"
#include "screens/shared/server_values.h"
#include "screens/shared/service_trouble.h"
#include "screens/shared/tooltip_behaviour.h"
#include "screens/teams/ranking_taps.h"
#include "screens/teams/state/team_controller.h"
#include "screens/teams/view/top_teams.h"
#include "screens/tournament/popups/pseudo_change_popup.h"

namespace lorvane::screens {
namespace {

constexpr float InactiveAlpha = 0.55f;

RankedItemModel TeamModelOf(const backend::RankedRow& row) {
  RankedItemModel team = TopTeams::ModelOf(row);
  team.CoinsReward = ReadReward(row.Reward.value_or("")).CoinsCurrency;
  return team;
}

LeagueMemberItemModel MemberModelOf(const backend::RankedMemberRow& row) {
  // Only NotAllowed dims a row; any other status counts as allowed.
  return {TopTeams::ModelOf(row), row.Status != backend::MemberScoreStatus::NotAllowed};
}

}  // namespace

void LeagueListsController::InitializeController() {
  // Comes first, because the subscription below may deliver the current state at once, and Load
  // passes lists_ on.
  WireRows();
  // Once the result has been seen, the lists go on showing it.
  teamController_->Info()
      .Select(&TeamInfo::LeagueInfo)
      .TakeWhile(
          [](const TeamLeagueInfo& league) { return league.State != TeamLeaderboardState::ResultDisplayed; })
      .Subscribe([this](const TeamLeagueInfo& league) {
        // Read before Load, which sets loading_ even when it returns false. So only a first state
        // without a ranking brings up the trouble; a later one passes silently.
        const bool isFirst = !loading_;
        if (!Load(league) && isFirst) trouble_->Show(contracts::ServiceUpdateReason::ServiceError);
      })
      .AddTo(Disposable);
  pseudoChanged_
      ->Subscribe([this](const std::string& name) { UpdatePlayer(&RankedItemModel::DisplayName, name); })
      .AddTo(Disposable);
  avatarChanged_
      ->Subscribe([this](const std::string& id) { UpdatePlayer(&RankedItemModel::ProfilePictureId, id); })
      .AddTo(Disposable);
  // A tooltip is placed by a row, and would be left behind when that row scrolls away.
  exposer_->MemberList->ScrollPositionChanged()
      .Subscribe([this] { exposer_->ExcludeTooltip->ForceCloseTooltip(); })
      .AddTo(Disposable);
  Tasks.Forget(ServeMemberTaps());
  Tasks.Forget(ServeTeamTaps());
}

void LeagueListsController::WireRows() {
  lists_.Teams = {*exposer_->TeamList, TeamModelOf, TeamRowFiller(exposer_->RankIcons, teamTapped_)};
  // The lambda captures this, so the list must not ask for rows once the controller is gone.
  lists_.Members = {*exposer_->MemberList, MemberModelOf,
                    [this](int, std::shared_ptr<LeaderboardListItemExposer> row, LeagueMemberItemModel model,
                           bool isActualUser, CancellationToken token) {
                      return FillMemberRow(std::move(row), std::move(model), isActualUser, token);
                    }};
}

// Runs for as long as the row shows this member. It owns the row pointer and the model, because
// both are used again at each tap.
Task<> LeagueListsController::FillMemberRow(std::shared_ptr<LeaderboardListItemExposer> row,
                                            LeagueMemberItemModel model, bool isActualUser,
                                            CancellationToken token) {
  const RankedItemModel& member = model.Ranked;
  ShowMember(*row, member, isActualUser);
  row->RootRectTransform->GetOrAdd<CanvasGroup>().SetAlpha(model.IsAllowed ? 1 : InactiveAlpha);
  // The handler refers to this coroutine's locals. The subscription is declared after them and is
  // therefore destroyed before them.
  const Subscription taps = row->button->OnClickAsObservable().Subscribe([&] {
    memberTapped_.OnNext({isActualUser, member.UserId, member.DisplayName, row->RootRectTransform});
  });
  // Keeps the subscription alive; if the coroutine ended here, the row would no longer answer
  // taps.
  co_await WaitUntilCanceled(token);
}

void LeagueListsController::ShowMember(const LeaderboardListItemExposer& row, const RankedItemModel& member,
                                       bool isActualUser) const {
  row.Show(member, isActualUser, exposer_->RankIcons);
  row.avatarLoaderDelegate->SetProfilePicture(
      avatars_->GetProfilePictureAddress(member.UserId, member.ProfilePictureId));
}

// Changes the model in the list's data, so that a row filled from it later has the new value, and
// then redraws the pinned row now.
void LeagueListsController::UpdatePlayer(std::string RankedItemModel::* field, const std::string& value) {
  LeagueMemberListView& list = *exposer_->MemberList;
  // With no sticky index, no row is known to be the player's, and there is nothing to change.
  if (!list.StickyIdx()) return;
  RankedItemModel& player = list.Data[*list.StickyIdx()].Ranked;
  player.*field = value;
  ShowMember(*list.StickyExternalExposer(), player, true);
}

template <class Answer>
Task<> LeagueListsController::Await(Task<Answer> request, CancellationToken token) {
  // Lives as long as this call, so the spinner also ends when the request throws.
  const Subscription spinner = ShowSpinnerIfSlow(exposer_->LoadingSpinner);
  const Answer shown = co_await std::move(request);
  // An abandoned load may still answer. It stops here, so that its error is not reported over the
  // load that replaced it.
  token.ThrowIfCancellationRequested();
  if (shown.IsErr()) trouble_->Report(shown.Error());
}

bool LeagueListsController::Load(const TeamLeagueInfo& league) {
  // Done before the state is looked at, so even a state without a ranking cancels the running
  // load. The link to Lifetime() ends the load with the controller.
  const CancellationToken token = ResetTokenSourceAsLinked(loading_, Lifetime());
  if (league.State == TeamLeaderboardState::Active) {
    Tasks.Forget(Await(service_->PrepareToShowCurrentTeamGroupRankedList(lists_, token), token));
  } else if (league.State == TeamLeaderboardState::HasResult) {
    Tasks.Forget(
        Await(service_->PrepareToShowLastPeriodTeamResultRankedList(lists_, league.SeasonId, token), token));
  } else {
    return false;
  }
  return true;
}

// While HandleMemberTap is awaited, nobody listens to memberTapped_, so taps made meanwhile are
// dropped and not queued.
Task<> LeagueListsController::ServeMemberTaps() {
  while (true) {
    const ClickedRankedItemModel member = co_await memberTapped_.FirstAsync(Lifetime());
    if (member.IsActualUser) {
      // Not awaited, so the loop listens again at once. A new name reaches the row through
      // pseudoChanged_.
      nameChange_->Display();
      continue;
    }
    // Looked up at each tap, as there may be no pinned row; null is then passed on.
    const auto& pinned = exposer_->MemberList->StickyExternalExposer();
    const Ref<SceneObject> pinnedRow = pinned ? pinned->RootRectTransform : nullptr;
    if (!co_await taps_->HandleMemberTap(member, pinnedRow, exposer_->ExcludeTooltip, Lifetime())) continue;
    // Read after the wait, since the state may have changed meanwhile. Only a running period is
    // loaded again.
    const TeamLeagueInfo league = teamController_->Info().Value().LeagueInfo;
    if (league.State == TeamLeaderboardState::Active) Load(league);
  }
}

// A loop of its own, so that a member's tap being handled does not hold up a team's.
Task<> LeagueListsController::ServeTeamTaps() {
  while (true) co_await taps_->ShowTeam(co_await teamTapped_.FirstAsync(Lifetime()), Lifetime());
}

}  // namespace lorvane::screens
