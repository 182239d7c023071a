/*
 * Decides which tabs are offered and which one is open. Membership news selects a group, a new
 * group opens its default tab, and a click opens a tab directly; both ways end in ChangeTab, which
 * updates the buttons and windows and then publishes the tab to those who called WhenShown.
 */
#include "screens/teams/view/team_tabs_controller.h"

#include <algorithm>

#include "data/profile/user_data.h"
#include "navigation/popups/messages/message_popups.h"
#include "screens/teams/state/team_controller.h"

namespace lorvane::screens {
namespace {

// True if no wanted bit is missing: Both (3) covers InATeam (2), but not the reverse, as 3 & ~2
// leaves 1. None is covered by every group.
bool Covers(TeamTabGroupId groups, TeamTabGroupId wanted) {
  return (static_cast<int>(wanted) & ~static_cast<int>(groups)) == 0;
}

}  // namespace

void TeamTabsController::InitializeController() {
  for (const TeamTab& tab : tabs_->Tabs) {
    tab.Button->OnClickAsObservable().Subscribe([this, id = tab.TabId] { ChangeTab(id); }).AddTo(Disposable);
  }
  ChangeTab(TeamTabId::None);
  teamController_->Info().Subscribe([this](const TeamInfo& info) { Follow(info); }).AddTo(Disposable);
}

Observable<Unit> TeamTabsController::WhenShown(TeamTabId tab) const {
  return tab_.Where([tab](TeamTabId current) { return current == tab; }).AsUnit();
}

void TeamTabsController::Follow(const TeamInfo& info) {
  // The stored team id makes the message appear once for each new team led, not on every update.
  if (info.IsLeader && info.IsInATeam() && !info.TeamId().empty() &&
      userData_->TeamLeader() != info.TeamId()) {
    message_->DisplayMessage(Text("Team/NewLeader"));
    userData_->SetTeamLeader(info.TeamId());
  }
  ChangeTabGroup(info.IsInATeam() ? TeamTabGroupId::InATeam : TeamTabGroupId::NotInATeam);
}

void TeamTabsController::ChangeTabGroup(TeamTabGroupId tabGroupId) {
  const auto found = std::ranges::find_if(
      tabs_->TabGroups, [tabGroupId](const TeamTabGroup& group) { return Covers(group.Id, tabGroupId); });
  const TeamTabGroup group = found != tabs_->TabGroups.end() ? *found : TeamTabGroup{};
  // An update that keeps the group must not throw the player off the tab they chose.
  if (group.Id == group_) return;
  // Set first, because ChangeTab reads it to choose the visible buttons.
  group_ = group.Id;
  ChangeTab(group.DefaultTabId);
}

void TeamTabsController::ChangeTab(TeamTabId tabId) {
  for (const TeamTab& tab : tabs_->Tabs) {
    tab.Button->SetVisible(Covers(tab.TabGroupId, group_));
    tab.Button->SetSelected(tab.TabId == tabId);
    tab.Window->SetVisible(tab.TabId == tabId);
  }
  tab_.SetValue(tabId);
}

}  // namespace lorvane::screens
