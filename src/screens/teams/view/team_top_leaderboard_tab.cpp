#include "screens/teams/view/team_top_leaderboard_tab.h"

#include "foundation/token_helper.h"
#include "screens/shared/loading_spinner.h"
#include "screens/teams/ranking_taps.h"
#include "screens/teams/team_failures.h"
#include "screens/teams/view/team_tabs_controller.h"

namespace lorvane::screens {
namespace {

TeamTopLeaderboardListItemExposer BuildTopTeamRow(presentation::Kit& kit) {
  TeamTopLeaderboardListItemExposer row{BuildRankedRow(kit, "home/league", "home/league")};
  row.rewards->SetActive(false);
  row.emblem = row.profilePictureImage->Object().Add<TeamLogoLoaderDelegate>(row.profilePictureImage);
  return row;
}

}  // namespace

TeamTopLeaderboardTabExposer AddTopLeaderboardTab(const presentation::Kit& kit,
                                                  const presentation::Box& page) {
  TeamTopLeaderboardTabExposer tab{.SearchInputField = page.TextField("filter", Text("Team/SearchPrompt")),
                                   .List = page.List<TeamTopLeaderboardListView>("ranking"),
                                   .EmptyNote = page.EmptyNote(Text("Team/NoTeams")),
                                   .LoadingSpinner = page.Spinner().Hidden(),
                                   .RankIcons = IconForRankDelegate::Medals(kit)};
  tab.List->SetRowTemplate(kit.Template("row", BuildTopTeamRow));
  return tab;
}

void TeamTopLeaderboardTabController::InitializeController() {
  rows_ = {*exposer_->List, TopTeams::ModelOf,
           [this](int, std::shared_ptr<TeamTopLeaderboardListItemExposer> row, RankedItemModel team,
                  bool isOwnTeam, CancellationToken token) {
             return FillRow(std::move(row), std::move(team), isOwnTeam, token);
           }};

  exposer_->SearchInputField->SetInteractable(false);
  exposer_->SearchInputField->OnEndEdit()
      .Subscribe([this](const std::string& text) { Filter(text); })
      .AddTo(Disposable);
  tabs_->WhenShown(TeamTabId::Leaderboard)
      .Subscribe([this] { Tasks.Forget(Load(ResetTokenSourceAsLinked(loading_, Lifetime()))); })
      .AddTo(Disposable);
  Tasks.Forget(ServeRowTaps());
}

Task<> TeamTopLeaderboardTabController::FillRow(std::shared_ptr<TeamTopLeaderboardListItemExposer> row,
                                                RankedItemModel team, bool isOwnTeam,
                                                CancellationToken token) {
  row->Show(team, isOwnTeam, exposer_->RankIcons);
  row->EditNameIcon->SetActive(false);
  row->emblem->SetLogo(team.ProfilePictureId);
  const Subscription taps =
      row->button->OnClickAsObservable().Subscribe([&] { teamTapped_.OnNext(team.UserId); });
  co_await WaitUntilCanceled(token);
}

Task<> TeamTopLeaderboardTabController::Load(CancellationToken token) {
  exposer_->EmptyNote->SetActive(false);
  const Subscription spinner = ShowSpinnerIfSlow(exposer_->LoadingSpinner);
  const auto shown = co_await lists_->PrepareToShowTopLeaderboardRankedList(rows_, token);
  token.ThrowIfCancellationRequested();
  if (shown.IsErr()) co_return failures_->Report(shown.Error());

  ranking_ = {exposer_->List->Data.List(), exposer_->List->StickyIdx()};
  exposer_->EmptyNote->SetActive(ranking_.Rows.empty());
  exposer_->SearchInputField->SetInteractable(true);
}

void TeamTopLeaderboardTabController::Filter(const std::string& text) {
  TopTeams kept = ranking_.Filter(text);
  // Leaving the field must not throw the whole ranking back to its top.
  const std::size_t all = ranking_.Rows.size();
  if (kept.Rows.size() == all && exposer_->List->Data.List().size() == all) return;
  exposer_->EmptyNote->SetActive(kept.Rows.empty());
  exposer_->List->RepopulateList(std::move(kept.Rows), kept.OwnTeamIndex);
}

Task<> TeamTopLeaderboardTabController::ServeRowTaps() {
  while (true) co_await taps_->ShowTeam(co_await teamTapped_.FirstAsync(Lifetime()), Lifetime());
}

}  // namespace lorvane::screens
