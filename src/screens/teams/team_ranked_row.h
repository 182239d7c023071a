// A team's row in a ranking: the top teams' and the league's.
#pragma once

#include <string>

#include "engine/core/subject.h"
#include "presentation/lists/sticky_item_async_list_adapter.h"
#include "screens/shared/ranked_row.h"
#include "screens/teams/emblems/team_logo_loader_delegate.h"

namespace lorvane::screens {

struct TeamRankedRow : LeaderboardListItemExposer {
  Ref<TeamLogoLoaderDelegate> emblem;
};

// A model's picture is the team's emblem.
using TeamRankingView = presentation::StickyItemAsyncListAdapter<TeamRankedRow, RankedItemModel>;
using TeamRowFill = decltype(TeamRankingView::UpdateItemViewFromItemModelAsyncFunc);

// Its rewards are hidden.
TeamRankedRow BuildTeamRankedRow(presentation::Kit& kit);

// A tap on a row sends the team's id into `tapped`.
TeamRowFill TeamRowFiller(const IconForRankDelegate& icons, const Subject<std::string>& tapped);

}  // namespace lorvane::screens
