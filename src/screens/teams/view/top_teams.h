// The ranking of the best teams, as it was last loaded, and its filtering by name.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "screens/shared/ranked_item_model.h"

namespace lorvane::screens {

struct TopTeams {
  // The score is cut to a whole number, and the picture is the emblem.
  static RankedItemModel ModelOf(const backend::RankedRow& row);

  // The teams whose name holds the text, in any case. Fewer than three characters keep them all.
  TopTeams Filter(std::string_view text) const;

  std::vector<RankedItemModel> Rows;
  std::optional<int> OwnTeamIndex;
};

}  // namespace lorvane::screens
