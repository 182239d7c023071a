/*
 * Works out from a finished level's plan how the outro starts, how many coins the remote config
 * grants, and which header button shows.
 */
#include "modes/end_of_level/end_game_visit.h"

#include "foundation/remote_config/remote_config.h"

namespace lorvane::modes {

using contracts::HeaderButtonEnum;

OutroStep EndGameVisit::FirstStep() const {
  // Paid coins take precedence over the intro type. Without them, any intro other than the
  // watering can or league starts at Piggy.
  if (Plan.PaysCoins()) return OutroStep::Rewarded;
  if (Plan.Intro == IntroType::WateringCan) return OutroStep::WateringCan;
  return Plan.Intro == IntroType::League ? OutroStep::League : OutroStep::Piggy;
}

int EndGameVisit::CoinsReward(const IRemoteConfig& config) const {
  return config.GetInt(Plan.Completed == Completion::World ? "game_end_game_group_reward"
                                                           : "game_end_game_subgroup_reward");
}

HeaderButtonEnum EndGameVisit::VisibleHeaderButtons() const {
  return Plan.PaysCoins() ? HeaderButtonEnum::CoinsWallet : HeaderButtonEnum::None;
}

}  // namespace lorvane::modes
