// What the game view offers to the landscape behind it.
#pragma once

#include "engine/core/observable.h"
#include "engine/render/color.h"

namespace lorvane::contracts {

class IBoardScenery {
 public:
  virtual ~IBoardScenery() = default;

  // Each time the board is set up for a level, just before it comes in.
  virtual Observable<Unit> ReadyToOpen() const = 0;
  virtual void SetRackColors(Color border, Color reflection) = 0;
};

}  // namespace lorvane::contracts
