// How many different words the player has ever found, in the language being played.
#pragma once

#include <optional>

#include "engine/core/reactive_property.h"

namespace lorvane::contracts {

struct EndLevelFoundWordsCount {
  int BeforeLevelCount = 0;
  // Those of the level that were new to the player.
  int InLevelCount = 0;
};

class IFoundWordsCount {
 public:
  virtual ~IFoundWordsCount() = default;

  virtual ReadOnlyReactiveProperty<int> Total() const = 0;
  // Empty until a level has been won.
  virtual ReadOnlyReactiveProperty<std::optional<EndLevelFoundWordsCount>> AtEndOfLevel() const = 0;
};

}  // namespace lorvane::contracts
