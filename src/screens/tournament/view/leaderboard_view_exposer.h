// What the tournament's view shows: the season, the bar of chests and the ranking.
#pragma once

#include <vector>

#include "navigation/views/addressable_view_entity.h"
#include "presentation/controls/reward_bar.h"
#include "presentation/lists/sticky_item_async_list_adapter.h"
#include "screens/shared/icon_for_rank_delegate.h"
#include "screens/shared/ranked_row.h"

namespace lorvane::inline engine {
class Animator;
}

namespace lorvane::screens {

using LeaderboardListAdapter =
    presentation::StickyItemAsyncListAdapter<LeaderboardListItemExposer, RankedItemModel>;

// A chest on the bar, which tells what it holds when it is tapped.
struct LeaderboardBubbleChestExposer {
  // One line of the bubble: a kind of avatar, and how many of it the chest holds.
  struct InfoComponent {
    Ref<SceneObject> Root;
    Ref<Label> Text;
  };

  // Shows the lines of the kinds that the chest holds, each with "x" and the count.
  void SetCount(int special, int trophy) const;

  Ref<engine::Button> Button;
  Ref<engine::Animator> Animator;
  InfoComponent SpecialComponent;
  InfoComponent TrophyComponent;
};

struct LeaderboardViewExposer : navigation::AddressableViewExposer {
  // While it is subscribed, the chest that was tapped last shows its bubble.
  Observable<Unit> ChestInfoStream() const;
  // Where the cups of a result fly from.
  Ref<SceneObject> TrophyStartPoint() const;
  // Each special chest holds one avatar more than the one before it; the trophy chest holds one trophy.
  void ConfigureContentCount() const;

  Ref<Label> DateText;
  Ref<SceneObject> timeLeft;
  Ref<SceneObject> finishText;
  presentation::RewardBar ProgressBar;
  std::vector<LeaderboardBubbleChestExposer> chestsInfo;
  Ref<LeaderboardListAdapter> List;
  Ref<SceneObject> LoadingSpinner;
  IconForRankDelegate topIcons;
  Sprite trophy;
};

LeaderboardListItemExposer BuildLeaderboardRow(presentation::Kit& kit);
LeaderboardViewExposer BuildLeaderboardView(presentation::Kit& kit);

}  // namespace lorvane::screens
