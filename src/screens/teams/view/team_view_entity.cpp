/*
 * Opens the team screen and builds its four tabs. The first visit is held up by the help popup
 * until that has been dealt with. BuildTeamView makes each page together with its tab entry, then
 * has the refs and the tab controllers bound in the container of the view's root, where the
 * controllers get them by injection.
 */
#include "screens/teams/view/team_view_entity.h"

#include "collections/avatars/avatar_loader.h"
#include "data/profile/user_data.h"
#include "foundation/binding.h"
#include "presentation/kit/kit.h"
#include "screens/teams/popups/team_help_popup.h"
#include "screens/teams/view/team_create_tab.h"
#include "screens/teams/view/team_join_tab.h"
#include "screens/teams/view/team_member_tab.h"
#include "screens/teams/view/team_tabs_controller.h"
#include "screens/teams/view/team_top_leaderboard_tab.h"

namespace lorvane::screens {

void TeamViewEntity::WaitForOpenedValidation(ViewEntity*) {
  if (userData_->TeamHelpViewed()) return InformOpenedValidationComplete();
  // Opening waits for the popup's signal. The flag is stored only then, so a player who never got
  // that far sees the help again.
  help_->DisplayPopup()
      .Subscribe([this] {
        userData_->SetTeamHelpViewed(true);
        InformOpenedValidationComplete();
      })
      .AddTo(Disposable);
}

// A player who goes to buy the coins for a team comes back to a form that is still filled in.
bool TeamViewEntity::ShouldReleaseWhenGoingTo(const ViewEntity& to) const {
  return to.Id() != contracts::ViewEntityId::Shop;
}

navigation::AddressableViewExposer BuildTeamView(presentation::Kit& kit) {
  using enum TeamTabGroupId;
  const auto view = kit.View();
  const auto card = view.Card(Text("Team/Title"));
  const auto bar = card.TabBar();
  const auto pages = card.Stack("pages").FillWidth().FillHeight();

  // Each default must be a tab that its group offers, or the page would open with no button for
  // it.
  TeamTabs tabs{.TabGroups = {{NotInATeam, TeamTabId::Join}, {InATeam, TeamTabId::Member}}};
  // Creates the button and the page in one step and records them in tabs, so the two cannot get
  // out of step.
  const auto addPage = [&](const char* name, const char* caption, TeamTabId id, TeamTabGroupId groups) {
    const auto page = pages.Column(name);
    tabs.Tabs.push_back({id, groups, bar.Tab(name, Text(caption)), page.AsTabPage()});
    return page;
  };
  const auto join = AddJoinTab(kit, addPage("join", "Team/Join", TeamTabId::Join, NotInATeam));
  const auto create = AddCreateTab(addPage("create", "Team/Create", TeamTabId::Create, NotInATeam));
  const auto member = AddMemberTab(kit, addPage("member", "Team/MyTeam", TeamTabId::Member, InATeam));
  // Both holds the bits of the two groups, so this tab stays offered whether or not the player has
  // a team.
  const auto top = AddTopLeaderboardTab(kit, addPage("top", "Team/TopTeams", TeamTabId::Leaderboard, Both));

  // Captures copies, as the installer may run after these locals are gone. It must follow the
  // addPage calls, or the copied tabs would lack entries.
  kit.Root().SetInstaller([=](Container& container) {
    container.BindValue(tabs);
    container.BindValue(join);
    container.BindValue(create);
    container.BindValue(member);
    container.BindValue(top);
    container.Bind<collections::AvatarLoader>();
    BindController<TeamTabsController>(container);
    BindController<TeamJoinTabController>(container);
    BindController<TeamCreateTabController>(container);
    BindController<TeamMemberTabController>(container);
    BindController<TeamTopLeaderboardTabController>(container);
  });
  return {view};
}

}  // namespace lorvane::screens
