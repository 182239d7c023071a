// Sells another go at a day's puzzle. The board starts it on hearing of the payment.
#pragma once

#include <string_view>

#include "contracts/ads/rewarded_video.h"
#include "contracts/currency/update_reason.h"
#include "contracts/currency/view_name.h"
#include "engine/core/inject.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::modes {

struct ReplayOffer {
  std::string_view CostKey;
  contracts::UpdateReason Reason;
  contracts::RewardedVideoPlacement Placement;
  contracts::ViewName View;
};

inline constexpr ReplayOffer CalendarReplay{
    "daily_puzzle_replay_cost_in_currency", contracts::UpdateReason::ReplayDailyPuzzle,
    contracts::RewardedVideoPlacement::DailyPuzzleReplay, contracts::ViewName::DailyPuzzleCalendar};
inline constexpr ReplayOffer EndOfGameRetry{
    "daily_puzzle_retry_cost_in_currency", contracts::UpdateReason::RetryDailyPuzzle,
    contracts::RewardedVideoPlacement::DailyPuzzleRetry, contracts::ViewName::DailyPuzzleEndGame};

// Nothing is sold while the board cannot be entered.
class ReplayVendor final : public Injectable {
 public:
  // Too few coins open the shop.
  void SellForCoins(const ReplayOffer& offer) const;
  void SellForVideo(const ReplayOffer& offer) const;

 private:
  bool CanEnterBoard() const;

  Inject<hud::CommonInjectables> common_{*this};
};

}  // namespace lorvane::modes
