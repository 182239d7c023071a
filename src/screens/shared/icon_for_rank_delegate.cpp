/*
 * Picks the icon for a rank from a list that starts with rank 1 at index 0.
 */
#include "screens/shared/icon_for_rank_delegate.h"

#include "presentation/kit/kit.h"

namespace lorvane::screens {

IconForRankDelegate IconForRankDelegate::Medals(const presentation::Kit& kit) {
  return {{kit.SpriteAt("medals/rank_1"), kit.SpriteAt("medals/rank_2"), kit.SpriteAt("medals/rank_3")}};
}

Sprite IconForRankDelegate::GetIconForRank(int rank) const {
  if (rank < 1 || topIcons.empty()) return {};
  if (rank <= std::ssize(topIcons)) return topIcons[static_cast<std::size_t>(rank - 1)];
  // With three icons, rank 3 takes index 2, and rank 4 gets that icon again only if repeatLastIcon
  // is set.
  return repeatLastIcon ? topIcons.back() : Sprite();
}

}  // namespace lorvane::screens
