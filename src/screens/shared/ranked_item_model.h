// One row of a ranking, and a tap on it.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace lorvane::backend {
struct RankedRow;
}

namespace lorvane::screens {

struct RankedItemModel {
  // Throws for a score or a reward that cannot be read.
  static RankedItemModel Of(const backend::RankedRow& row);

  std::string UserId;
  // From 1.
  int Rank = 0;
  int Score = 0;
  int CoinsReward = 0;
  int EventReward = 0;
  std::string DisplayName;
  std::string ProfilePictureId;
};

struct ClickedRankedItemModel {
  bool IsActualUser = false;
  std::string UserId;
  std::string UserName;
  // The row.
  Ref<SceneObject> Transform;
};

}  // namespace lorvane::screens
