// The icons that stand in for the numbers of the top ranks.
#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace lorvane::presentation {
class Kit;
}

namespace lorvane::screens {

struct IconForRankDelegate {
  // Gold, silver and bronze.
  static IconForRankDelegate Medals(const presentation::Kit& kit);

  // Ranks count from 1. Empty for one that shows its number.
  Sprite GetIconForRank(int rank) const;

  std::vector<Sprite> topIcons;
  bool repeatLastIcon = false;
};

}  // namespace lorvane::screens
