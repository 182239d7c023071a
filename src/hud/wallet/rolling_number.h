// The figure on a counter, which rolls towards the balance.
#pragma once

#include <string>

#include "engine/core/seconds.h"

namespace lorvane::hud {

// It moves by tens or hundreds while it is far away, and slows down as it arrives.
class RollingNumber {
 public:
  int Shown() const { return shown_; }
  void JumpTo(int value) { shown_ = target_ = value; }
  void RollTo(int value) { target_ = value; }

  // For each frame. Tells whether the figure has changed.
  bool Advance(Seconds elapsed);

 private:
  int shown_ = 0;
  int target_ = 0;
  Seconds sinceLastStep_{};
};

// Progress towards the next whole stack. With stacks of 10, 25 reads "5/10" and 20 reads "10/10".
std::string StackText(int value, int stack);

}  // namespace lorvane::hud
