// A month's total of stars, on the bar that carries its chests.
#pragma once

#include "engine/core/date_time.h"
#include "presentation/controls/reward_bar.h"

namespace lorvane::modes {

class MonthProgressionBehaviour {
 public:
  // Builds the bar in the box.
  explicit MonthProgressionBehaviour(const presentation::Box& parent);

  void Init(DateTime month, int monthScore) const;
  void InitAndAnimate(DateTime month, int previousMonthScore, int monthScore) const;

 private:
  presentation::RewardBar bar_;
};

}  // namespace lorvane::modes
