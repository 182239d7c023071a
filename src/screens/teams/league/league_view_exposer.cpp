/*
 * Builds the league screen and wires its two tabs. BuildLeagueView fills one exposer with the
 * objects it creates, then gives a copy to the container, from which the tabs controller gets it
 * by injection. That controller shows one page at a time, starting with the first tab.
 */
#include "screens/teams/league/league_view_exposer.h"

#include "collections/avatars/avatar_loader.h"
#include "foundation/binding.h"
#include "screens/shared/tooltip_behaviour.h"
#include "screens/teams/league/league_lists_controller.h"

namespace lorvane::screens {
namespace {

class LeagueTabsController final : public AbstractController<> {
  void InitializeController() override {
    for (const LeagueTab& tab : exposer_->Tabs) {
      // The handler keeps a reference into Tabs, so that vector must not grow or be replaced while
      // the subscription lives.
      tab.Button->OnClickAsObservable().Subscribe([this, &tab] { ChangeTab(tab); }).AddTo(Disposable);
    }
    // Needs at least one tab: at() throws on an empty vector.
    ChangeTab(exposer_->Tabs.at(0));
  }

  void ChangeTab(const LeagueTab& current) const {
    // Tabs are told apart by address, so current must be an element of Tabs itself. A copy would
    // match none and hide both pages.
    for (const LeagueTab& tab : exposer_->Tabs) {
      tab.Button->SetSelected(&tab == &current);
      tab.Window->SetVisible(&tab == &current);
    }
  }

  Inject<LeagueViewExposer> exposer_{*this};
};

TeamRankedRow BuildLeagueTeamRow(presentation::Kit& kit) {
  TeamRankedRow row = BuildTeamRankedRow(kit);
  row.rewards->SetActive(true);
  row.rewardsEventText->Object().Parent()->SetActive(false);
  return row;
}

// Unlike a team's row, a member's shows no rewards.
LeaderboardListItemExposer BuildLeagueMemberRow(presentation::Kit& kit) {
  LeaderboardListItemExposer row = BuildRankedRow(kit, "home/league", "home/league");
  row.rewards->SetActive(false);
  return row;
}

}  // namespace

LeagueViewExposer BuildLeagueView(presentation::Kit& kit) {
  const auto view = kit.View();
  const auto card = view.Card(Text("League/Title"));
  LeagueViewExposer exposer{{view}, card.Paragraph("explanation")};
  const auto bar = card.TabBar();
  const auto pages = card.Stack("pages").FillWidth().FillHeight();
  const auto teams = pages.Column("teams");
  const auto members = pages.Column("members");
  exposer.Tabs = {{bar.Tab("teams", Text("Team/Title")), teams.AsTabPage()},
                  {bar.Tab("members", Text("Team/Members")), members.AsTabPage()}};
  exposer.TeamList = teams.List<TeamRankingView>("list");
  exposer.TeamList->SetRowTemplate(kit.Template("row", BuildLeagueTeamRow));
  exposer.MemberList = members.List<LeagueMemberListView>("list");
  exposer.MemberList->SetRowTemplate(kit.Template("row", BuildLeagueMemberRow));
  exposer.ExcludeTooltip = AddTooltip(members, presentation::Tone::Alert, Text("Team/Exclude"));
  exposer.LoadingSpinner = pages.Spinner().Hidden();
  exposer.RankIcons = IconForRankDelegate::Medals(kit);

  // Comes after the last assignment, because the lambda copies the exposer as it is now. A field
  // set later would be missing from the bound value.
  kit.Root().SetInstaller([exposer](Container& container) {
    container.BindValue(exposer);
    container.Bind<collections::AvatarLoader>();
    BindController<LeagueTabsController>(container);
    BindController<LeagueListsController>(container);
  });
  return exposer;
}

}  // namespace lorvane::screens
