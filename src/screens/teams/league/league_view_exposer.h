// The league view's objects: a line of explanation, and a tab each for the teams and the player's team mates.
#pragma once

#include <vector>

#include "navigation/views/addressable_view_entity.h"
#include "presentation/controls/tabs.h"
#include "presentation/lists/sticky_item_async_list_adapter.h"
#include "screens/shared/icon_for_rank_delegate.h"
#include "screens/teams/team_ranked_row.h"

namespace lorvane::screens {

class TooltipBehaviour;

struct LeagueMemberItemModel {
  RankedItemModel Ranked;
  // Their points count for the team.
  bool IsAllowed = true;
};

using LeagueMemberListView =
    presentation::StickyItemAsyncListAdapter<LeaderboardListItemExposer, LeagueMemberItemModel>;

struct LeagueTab {
  Ref<presentation::TabButton> Button;
  Ref<presentation::TabWindow> Window;
};

struct LeagueViewExposer : navigation::AddressableViewExposer {
  Ref<Label> HeaderText;
  // The first is shown on opening.
  std::vector<LeagueTab> Tabs;
  Ref<TeamRankingView> TeamList;
  Ref<LeagueMemberListView> MemberList;
  Ref<TooltipBehaviour> ExcludeTooltip;
  Ref<SceneObject> LoadingSpinner;
  IconForRankDelegate RankIcons;
};

LeagueViewExposer BuildLeagueView(presentation::Kit& kit);

}  // namespace lorvane::screens
