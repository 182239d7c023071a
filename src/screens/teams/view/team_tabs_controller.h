// Offers the tabs that suit the player's membership, and tells each tab when it is shown.
#pragma once

#include <vector>

#include "engine/core/reactive_property.h"
#include "foundation/abstract_controller.h"
#include "presentation/controls/tabs.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::navigation {
class SimpleMessageNormalPriorityPopupFlowEntity;
}

namespace lorvane::screens {

class TeamController;
struct TeamInfo;

// The values are bits.
enum class TeamTabGroupId { None = 0, NotInATeam = 1, InATeam = 2, Both = 3 };
enum class TeamTabId { None, Join, Create, Leaderboard, Member };

struct TeamTab {
  TeamTabId TabId = TeamTabId::None;
  // The groups that offer it.
  TeamTabGroupId TabGroupId = TeamTabGroupId::None;
  Ref<presentation::TabButton> Button;
  Ref<presentation::TabWindow> Window;
};

struct TeamTabGroup {
  TeamTabGroupId Id = TeamTabGroupId::None;
  TeamTabId DefaultTabId = TeamTabId::None;
};

struct TeamTabs {
  std::vector<TeamTabGroup> TabGroups;
  std::vector<TeamTab> Tabs;
};

class TeamTabsController final : public AbstractController<> {
 public:
  // Each time the tab comes into view; at once if it is there already.
  Observable<Unit> WhenShown(TeamTabId tab) const;

  TeamTabGroupId GetCurrentTabGroupId() const { return group_; }
  // Shows the default tab of the first group that has all these bits, unless that group is shown already.
  void ChangeTabGroup(TeamTabGroupId tabGroupId);

 private:
  void InitializeController() override;
  void Follow(const TeamInfo& info);
  void ChangeTab(TeamTabId tabId);

  Inject<TeamTabs> tabs_{*this};
  Inject<TeamController> teamController_{*this};
  Inject<data::UserData> userData_{*this};
  Inject<navigation::SimpleMessageNormalPriorityPopupFlowEntity> message_{*this};
  TeamTabGroupId group_ = TeamTabGroupId::None;
  ReactiveProperty<TeamTabId> tab_;
};

}  // namespace lorvane::screens
