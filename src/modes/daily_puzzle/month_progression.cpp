/*
 * Puts a month's star total on a reward bar whose steps are worked out afresh from the month on
 * each call, since the last depends on its length.
 */
#include "modes/daily_puzzle/month_progression.h"

#include "modes/daily_puzzle/end_of_game/daily_result.h"

namespace lorvane::modes {

MonthProgressionBehaviour::MonthProgressionBehaviour(const presentation::Box& parent)
    : bar_(AddRewardBar(parent, "items/star", ChestCount)) {}

void MonthProgressionBehaviour::Init(DateTime month, int monthScore) const {
  bar_.Init(ChestSteps(month), monthScore);
}

void MonthProgressionBehaviour::InitAndAnimate(DateTime month, int previousMonthScore, int monthScore) const {
  // The bar takes the new total before the previous one, the reverse of this method's order.
  bar_.InitAndAnimate(ChestSteps(month), monthScore, previousMonthScore);
}

}  // namespace lorvane::modes
