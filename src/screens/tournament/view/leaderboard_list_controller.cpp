/*
 * Fills the tournament's ranked list and its season header. InitializeController takes the current
 * info once: ShowSeason sets texts and progress bar from it, and ShowRanking picks by state which
 * list the service loads into rows_. The list calls Configure for its rows, and the failures of a
 * load go through ReportFailure to trouble_. Name and picture changes are written both to the
 * list's data and to the pinned row.
 */
#include "screens/tournament/view/leaderboard_list_controller.h"

#include "backend/lists/individual_leaderboard_ui_service.h"
#include "collections/avatars/avatar_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "navigation/views/i_navigation_manager.h"
#include "screens/shared/avatar_loader_delegate.h"
#include "screens/shared/loading_spinner.h"
#include "screens/shared/service_trouble.h"
#include "screens/tournament/state/leaderboard_controller.h"
#include "screens/tournament/state/leaderboard_cup_controller.h"

namespace lorvane::screens {
namespace {

// Whether the refusal points to a fault, and not just to a bad moment.
bool IsUnexpected(backend::PrepareToShowCurrentGroupRankedListError error) {
  using enum backend::PrepareToShowCurrentGroupRankedListError;
  // The errors named here come with the end of a period or with a service that is away. Others are
  // logged as faults.
  return error != PeriodFinished && error != SeasonFinished && error != NoActivePeriod &&
         error != ServiceUnavailable && error != InnerException;
}

bool IsUnexpected(backend::PrepareToShowLastPeriodResultRankedListError error) {
  using enum backend::PrepareToShowLastPeriodResultRankedListError;
  // The other way round from the running list: only the two errors named here count as faults.
  return error == NoResultToDisplay || error == UserNotEligible;
}

// Each failure goes to trouble_, and the unexpected ones are also logged with the name of the
// call.
template <class Error>
void ReportFailure(const ServiceTrouble& trouble, const backend::ServiceResult<void, Error>& shown,
                   std::string_view call) {
  if (shown.IsOk()) return;
  trouble.Report(shown.Error());
  if (IsUnexpected(shown.Error().Error)) log::Error("{} {}", call, backend::EnumText(shown.Error().Error));
}

}  // namespace

void LeaderBoardListController::InitializeController() {
  // Has to be set before ShowRanking, whose loads hand rows_ to the list service.
  rows_ = {*view_->List, &RankedItemModel::Of,
           [this](int, Row row, RankedItemModel model, bool isActualUser, CancellationToken token) {
             return Configure(std::move(row), std::move(model), isActualUser, token);
           }};
  const LeaderboardInfo info = leaderboard_->CurrentInfo();
  ShowSeason(info);
  ShowRanking(info);

  pseudoChanged_->Subscribe([this](const std::string& name) { UpdatePlayerName(name); }).AddTo(Disposable);
  avatarChanged_->Subscribe([this](const std::string& id) { UpdateProfilePicture(id); }).AddTo(Disposable);
  view_->ChestInfoStream().Subscribe().AddTo(Disposable);
}

void LeaderBoardListController::ShowSeason(const LeaderboardInfo& info) {
  using enum LeaderboardState;
  const bool finished =
      info.State == WaitForResult || info.State == HasResult || info.State == ResultDisplayed;
  view_->DateText->SetText(info.SeasonName);
  view_->finishText->SetActive(finished);
  view_->timeLeft->SetActive(!finished);

  const auto targets = TargetsOf(info.ChestsConfigs);
  // The bar starts at the present count without animation; the subscription below animates later
  // gains.
  view_->ProgressBar.Init(targets, cups_->Cups().Value().Count);
  // The targets are captured by value, because the subscription outlives this method. Only changes
  // marked as increasing are animated: a gain from 25 to 55 hands both counts to the bar.
  cups_->Cups()
      .Where(&LeaderboardCupCount::IncreasingValue)
      .Subscribe([this, targets](const LeaderboardCupCount& cups) {
        view_->ProgressBar.InitAndAnimate(targets, cups.Count, cups.OldCount);
      })
      .AddTo(Disposable);
}

void LeaderBoardListController::ShowRanking(const LeaderboardInfo& info) {
  using enum LeaderboardState;
  switch (info.State) {
    case InGroup: return Tasks.Forget(LoadRunningLeaderboard(Lifetime()));
    case HasResult:
    case WaitForResult:
      // A result is fetched by its season, so without an id there is nothing to ask for, and the
      // error is shown instead of a list.
      if (!info.SeasonId) return ShowServiceError("seasonId missing to show result", info);
      return Tasks.Forget(LoadLeaderboardResult(*info.SeasonId, Lifetime()));
    // Loads nothing and reports no trouble, unlike the states that fall to the default, such as
    // None or NotInGroup, which are treated as errors here.
    case ResultDisplayed: return;
    case ServerMaintenance: return trouble_->Show(contracts::ServiceUpdateReason::ServerMaintenance);
    default: return ShowServiceError("bad leaderboard state " + ToString(info), info);
  }
}

void LeaderBoardListController::ShowServiceError(std::string_view problem,
                                                 const LeaderboardInfo& info) const {
  log::Error("LeaderboardListController, {}", problem);
  trouble_->Report(ServiceFailure{MessageOf(info)});
}

Task<> LeaderBoardListController::LoadRunningLeaderboard(CancellationToken token) {
  // Held in a local so that the spinner's subscription lasts as long as the load, and ends with it
  // on success, failure or cancellation alike.
  const Subscription spinner = ShowSpinnerIfSlow(view_->LoadingSpinner);
  const auto shown = co_await lists_->PrepareToShowCurrentGroupRankedListAsync(rows_, token);
  // A cancelled load leaves here, before its outcome could be reported as trouble.
  token.ThrowIfCancellationRequested();
  ReportFailure(*trouble_, shown, "SafePrepareToShowCurrentGroupRankedListAsync");
}

Task<> LeaderBoardListController::LoadLeaderboardResult(int seasonId, CancellationToken token) {
  const auto shown = co_await lists_->PrepareToShowLastPeriodResultRankedListAsync(rows_, seasonId, token);
  token.ThrowIfCancellationRequested();
  ReportFailure(*trouble_, shown, "SafePrepareToShowLastPeriodResultRankedListAsync");
}

Task<> LeaderBoardListController::Configure(Row row, RankedItemModel model, bool isActualUser,
                                            CancellationToken token) {
  row->Show(model, isActualUser, view_->topIcons);
  row->avatarLoaderDelegate->SetProfilePicture(
      avatarLoader_->GetProfilePictureAddress(model.UserId, model.ProfilePictureId));
  // The player's own row carries the rank from the list just loaded, which is handed on to the
  // leaderboard controller.
  if (isActualUser) leaderboard_->FakeRefreshPosition(model.Rank);

  const Subscription taps =
      row->button->OnClickAsObservable().Subscribe([this, isActualUser] { OnRowTapped(isActualUser); });
  // Keeps the coroutine, and with it the tap subscription, alive until the row's token is
  // cancelled. Without this wait the row would stop answering taps as soon as it was set up.
  co_await WaitUntilCanceled(token);
}

void LeaderBoardListController::OnRowTapped(bool isActualUser) const {
  if (!isActualUser) return log::Error("TOTO");
  navigation_->GoTo(contracts::ViewEntityId::Avatar);
}

void LeaderBoardListController::UpdatePlayerName(const std::string& name) const {
  LeaderboardListAdapter& list = *view_->List;
  // The name is kept in two places. The data serves rows that are configured later, while the
  // pinned row is already on show and is set directly. Either may be missing, for instance before
  // the list has loaded, and is then left out.
  if (const auto index = list.StickyIdx()) list.Data[*index].DisplayName = name;
  if (const Row& pinned = list.StickyExternalExposer()) pinned->displayNameText->SetText(name);
}

void LeaderBoardListController::UpdateProfilePicture(const std::string& pictureId) const {
  LeaderboardListAdapter& list = *view_->List;
  // The same two places as for the name. The model keeps the picture's id, and the pinned row gets
  // the address made from it.
  if (const auto index = list.StickyIdx()) list.Data[*index].ProfilePictureId = pictureId;
  if (const Row& pinned = list.StickyExternalExposer())
    pinned->avatarLoaderDelegate->SetProfilePicture(avatarLoader_->GetProfilePictureAddress(pictureId));
}

}  // namespace lorvane::screens
