/*
 * Shows the ranking of the best teams and filters it by name. Each showing of the tab starts Load,
 * which fills the list through rows_ and then keeps a full copy in ranking_. Filter works from
 * that copy and only replaces what the list shows, so no request is needed. Tapped teams come
 * through teamTapped_ and are shown one after another.
 */
#include "screens/teams/view/team_top_leaderboard_tab.h"

#include "foundation/token_helper.h"
#include "screens/shared/loading_spinner.h"
#include "screens/teams/ranking_taps.h"
#include "screens/teams/team_failures.h"
#include "screens/teams/view/team_tabs_controller.h"

namespace lorvane::screens {

TeamTopLeaderboardTabExposer AddTopLeaderboardTab(const presentation::Kit& kit,
                                                  const presentation::Box& page) {
  TeamTopLeaderboardTabExposer tab{.SearchInputField = page.TextField("filter", Text("Team/SearchPrompt")),
                                   .List = page.List<TeamRankingView>("ranking"),
                                   .EmptyNote = page.EmptyNote(Text("Team/NoTeams")),
                                   .LoadingSpinner = page.Spinner().Hidden(),
                                   .RankIcons = IconForRankDelegate::Medals(kit)};
  tab.List->SetRowTemplate(kit.Template("row", BuildTeamRankedRow));
  return tab;
}

void TeamTopLeaderboardTabController::InitializeController() {
  // Set before WhenShown is subscribed to, since that can start a load at once.
  rows_ = {*exposer_->List, TopTeams::ModelOf, TeamRowFiller(exposer_->RankIcons, teamTapped_)};

  // There is nothing to filter until a first load succeeds, which is what enables the field.
  exposer_->SearchInputField->SetInteractable(false);
  exposer_->SearchInputField->OnEndEdit()
      .Subscribe([this](const std::string& text) { Filter(text); })
      .AddTo(Disposable);
  tabs_->WhenShown(TeamTabId::Leaderboard)
      .Subscribe([this] { Tasks.Forget(Load(ResetTokenSourceAsLinked(loading_, Lifetime()))); })
      .AddTo(Disposable);
  Tasks.Forget(ServeRowTaps());
}

Task<> TeamTopLeaderboardTabController::Load(CancellationToken token) {
  exposer_->EmptyNote->SetActive(false);
  const Subscription spinner = ShowSpinnerIfSlow(exposer_->LoadingSpinner);
  const auto shown = co_await lists_->PrepareToShowTopLeaderboardRankedList(rows_, token);
  token.ThrowIfCancellationRequested();
  // Leaves ranking_ as the last successful load made it.
  if (shown.IsErr()) co_return failures_->Report(shown.Error());

  // Taken right after the load, while the list is still unfiltered, along with the place of the
  // player's own team.
  ranking_ = {exposer_->List->Data.List(), exposer_->List->StickyIdx()};
  exposer_->EmptyNote->SetActive(ranking_.Rows.empty());
  exposer_->SearchInputField->SetInteractable(true);
}

void TeamTopLeaderboardTabController::Filter(const std::string& text) {
  TopTeams kept = ranking_.Filter(text);
  // Leaving the field must not throw the whole ranking back to its top.
  const std::size_t all = ranking_.Rows.size();
  // Both sizes matter. With 100 teams and all 100 in the list, nothing changes; if a filter had
  // left 7 there, clearing it must still bring back the 100.
  if (kept.Rows.size() == all && exposer_->List->Data.List().size() == all) return;
  exposer_->EmptyNote->SetActive(kept.Rows.empty());
  exposer_->List->RepopulateList(std::move(kept.Rows), kept.OwnTeamIndex);
}

// Waits for ShowTeam before listening again, so taps made in between are dropped.
Task<> TeamTopLeaderboardTabController::ServeRowTaps() {
  while (true) co_await taps_->ShowTeam(co_await teamTapped_.FirstAsync(Lifetime()), Lifetime());
}

}  // namespace lorvane::screens
