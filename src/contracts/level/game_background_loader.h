// Brings in the background that goes with a level.
#pragma once

#include <cstdint>

namespace lorvane::contracts {

class IGameBackgroundLoader {
 public:
  virtual ~IGameBackgroundLoader() = default;

  // `index` is the overall level index, or -1 for a daily puzzle.
  virtual void Load(bool isDaily, std::int64_t index) = 0;
};

}  // namespace lorvane::contracts
