// The badges screen: the total of bonus words, over a row of badges for each rank.
#pragma once

#include "collections/badges/bonus_words_popup_badge_behaviour.h"
#include "foundation/abstract_controller.h"
#include "navigation/views/addressable_view_entity.h"
#include "presentation/lists/simple_list.h"

namespace lorvane::presentation {
class Kit;
}

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::collections {

struct BadgeRankModel {
  int RankIndex = 0;
  int TotalBonusWords = 0;
};

struct BadgeRankRow {
  void Configure(const BadgeSettings& settings, const BadgeRankModel& rank) const;

  Ref<SceneObject> RootRectTransform;
  Ref<Label> BadgeRankText;
  std::vector<Ref<BonusWordsPopupBadgeBehaviour>> items;
};

using BadgesListAdapter = presentation::SimpleList<BadgeRankRow, BadgeRankModel>;

struct BadgesViewExposer : navigation::AddressableViewExposer {
  Ref<Label> BonusWordsCountText;
  Ref<BadgesListAdapter> ListAdapter;
};

// With its controller, which lives for one visit.
BadgesViewExposer BuildBadgesView(presentation::Kit& kit);

class BadgesViewController final : public AbstractController<BadgesViewController> {
  void InitializeController() override;
  void CreateBadges(int foundWordsCount);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<BadgesViewExposer> exposer_{*this};
  Inject<BadgeSettings> badgeSettings_{*this};
};

}  // namespace lorvane::collections
