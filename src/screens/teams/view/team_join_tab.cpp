/*
 * Runs the tab that lists teams to join, either suggested ones or those found by name. Showing the
 * tab or submitting an empty name returns to the suggestions; a valid name starts a search. Both
 * go through one load, which checks that the service is worth asking, has the list service fill
 * the rows and records the outcome in state_. That state decides whether a later request needs a
 * new load. A tap on a row opens the team's popup.
 */
#include "screens/teams/view/team_join_tab.h"

#include "backend/lists/team_ui_service.h"
#include "data/profile/user_data.h"
#include "foundation/token_helper.h"
#include "screens/shared/loading_spinner.h"
#include "screens/teams/form/team_form.h"
#include "screens/teams/form/team_management_helper.h"
#include "screens/teams/popups/team_info_popup.h"
#include "screens/teams/state/team_controller.h"
#include "screens/teams/team_failures.h"
#include "screens/teams/view/team_tabs_controller.h"

namespace lorvane::screens {
namespace {

namespace look = presentation::look;

constexpr float LockedAlpha = 0.55f;

// The members of a braced list are evaluated from left to right, so the row's pieces are created
// in the order written here: emblem, name, lock, member count. Reordering the struct reorders them
// as well.
TeamListItemExposer BuildTeamRow(presentation::Kit& kit) {
  const auto row = kit.ListRow();
  return {row,
          row.Tappable(),
          row.Group(),
          AsEmblem(row.Slot("emblem", look::TouchSize)),
          row.Line("name").Grow().Verbatim(),
          row.Icon("icons/lock"),
          row.Quantity("members", "icons/team")};
}

}  // namespace

// Sets the lock and the alpha in both cases, so a row that showed a locked team before, at 0.55,
// returns to 1 for an open one.
void TeamListItemExposer::Show(const TeamItemModel& model) const {
  Emblem->SetLogo(model.TeamInfo.Logo);
  Name->SetText(model.TeamInfo.Name);
  MemberCount->SetText(MemberCountText(model.TeamInfo));
  Lock->SetActive(!model.IsUnlocked);
  Group->SetAlpha(model.IsUnlocked ? 1 : LockedAlpha);
}

TeamJoinTabExposer AddJoinTab(const presentation::Kit& kit, const presentation::Box& page) {
  const auto bar = page.Row("bar").FillWidth();
  TeamJoinTabExposer tab{
      .SearchBarInputField = bar.TextField("search", Text("Team/SearchPrompt")),
      .SearchBarMagnifier = bar.RoundButton("magnifier", "icons/search"),
      .SearchErrorText = page.Caption(NameLengthError()).Named("error").Tinted(look::Alert).Hidden(),
      .TeamList = page.List<TeamListView>("teams"),
      .EmptyNote = page.EmptyNote(Text("Team/NoTeams")),
      .TeamListLoadingSpinner = page.Spinner().Hidden()};
  tab.TeamList->SetRowTemplate(kit.Template("row", BuildTeamRow));
  return tab;
}

void TeamJoinTabController::InitializeController() {
  // The first function turns a service row into a model, the second fills a row's view. A team
  // counts as unlocked only if FindJoinObstacle finds nothing against the player's highest level,
  // and this is worked out when the model is made.
  rows_ = {*exposer_->TeamList,
           [this](const backend::TeamRow& row) {
             const JoinObstacle obstacle = FindJoinObstacle(row.Team, userData_->HighestUnlockedLevel());
             return TeamItemModel{row.Team, obstacle == JoinObstacle::None};
           },
           [this](int, std::shared_ptr<TeamListItemExposer> row, TeamItemModel model, bool,
                  CancellationToken token) { return FillRow(std::move(row), std::move(model), token); }};

  // No load is started here directly: the first suggestions come when the tab is shown.
  tabs_->WhenShown(TeamTabId::Join).Subscribe([this] { ResetSearch(); }).AddTo(Disposable);
  exposer_->SearchBarMagnifier->OnClickAsObservable()
      .Subscribe([this] { exposer_->SearchBarInputField->Select(); })
      .AddTo(Disposable);
  exposer_->SearchBarInputField->OnSubmit()
      .Subscribe([this](const std::string& name) { Submit(name); })
      .AddTo(Disposable);
}

// The arguments are held by value because the coroutine stays suspended for as long as the row
// shows this team. The tap handler has its own copy of the team, and its subscription ends when
// the token is cancelled.
Task<> TeamJoinTabController::FillRow(std::shared_ptr<TeamListItemExposer> row, TeamItemModel model,
                                      CancellationToken token) {
  row->Show(model);
  const Subscription taps = row->Button->OnClickAsObservable().Subscribe(
      [this, team = model.TeamInfo] { teamInfoPopup_->Display({.TeamInfo = team}); });
  co_await WaitUntilCanceled(token);
}

void TeamJoinTabController::ResetSearch() {
  lastSearchedName_.clear();
  exposer_->SearchBarInputField->SetText("");
  exposer_->SearchErrorText->Object().SetActive(false);
  // Suggestions that are loading or loaded are kept. After a search or a failure they are asked
  // for again, so reopening the tab is also a way to retry.
  if (state_ != State::LoadingSuggested && state_ != State::LoadedSuggested) LoadTeams("");
}

void TeamJoinTabController::Submit(const std::string& name) {
  if (name.empty()) return ResetSearch();
  const bool isValid = TeamManagementHelper::IsNameValid(name);
  // Also hides the error of an earlier attempt when the name is now valid.
  exposer_->SearchErrorText->Object().SetActive(!isValid);
  const bool isSearching = state_ == State::LoadingSearch || state_ == State::LoadedSearch;
  // Submitting the name whose results are on show does not ask again. A failed search leaves
  // LoadingFailed, so the same name can then be sent once more.
  if (isValid && !(isSearching && name == lastSearchedName_)) LoadTeams(name);
}

void TeamJoinTabController::LoadTeams(std::string name) {
  // Load and Fetch learn that they have been replaced only through their token, so each load takes
  // a fresh one from loading_. It is linked to the lifetime, which ends the load along with the
  // controller.
  Tasks.Forget(Load(std::move(name), ResetTokenSourceAsLinked(loading_, Lifetime())));
}

Task<> TeamJoinTabController::Load(std::string name, CancellationToken token) {
  // Set before the check, so that a load refused for want of a connection counts as failed and the
  // next reset tries again.
  state_ = State::LoadingFailed;
  if (!failures_->RequireOnline(teamController_->Info().Value(), "TeamJoinTabController")) co_return;

  state_ = name.empty() ? State::LoadingSuggested : State::LoadingSearch;
  exposer_->EmptyNote->SetActive(false);
  const Subscription spinner = ShowSpinnerIfSlow(exposer_->TeamListLoadingSpinner);
  // A cancelled Fetch throws instead of returning false. The lines below are then skipped, and a
  // replaced load does not overwrite the state of the one that followed it.
  if (!co_await Fetch(name, token)) {
    state_ = State::LoadingFailed;
    co_return;
  }
  state_ = name.empty() ? State::LoadedSuggested : State::LoadedSearch;
  // Recorded only on success, and empty after suggestions.
  lastSearchedName_ = name;
  // Read after Fetch, once the service has filled the list through rows_.
  exposer_->EmptyNote->SetActive(exposer_->TeamList->Data.Count() == 0);
}

Task<bool> TeamJoinTabController::Fetch(std::string name, CancellationToken token) {
  const auto succeeded = [&](const auto& shown) {
    // Tested before the error is reported, so a load that was replaced or left behind does not
    // raise a popup.
    token.ThrowIfCancellationRequested();
    if (shown.IsErr()) failures_->Report(shown.Error());
    return shown.IsOk();
  };
  if (!name.empty())
    co_return succeeded(co_await lists_->PrepareToShowSearchedByNameTeamsListAsync(rows_, name, token));

  // Suggestions depend on the player's language and highest level; a search by name uses neither.
  const auto language = TeamManagementHelper::GetLanguageFromLanguageCode(userData_->Language());
  co_return succeeded(co_await lists_->PrepareToShowSuggestedTeamsListAsync(
      rows_, userData_->HighestUnlockedLevel(), language, token));
}

}  // namespace lorvane::screens
