// The events that report one change of the wallet. Its reason decides their form.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "contracts/currency/currency_update_stream.h"
#include "contracts/currency/purchase_report_stream.h"
#include "data/level/level_data.h"
#include "native/analytics/event_logger.h"

namespace lorvane::native {

// The latest of each. A change that needs one which is missing is not reported.
struct CurrencyContext {
  std::optional<data::LevelData> LoadedLevel;
  std::optional<data::LevelData> CompletedLevel;
  std::optional<contracts::PurchaseReport> Purchase;
  std::int64_t HighestMainLevel = 0;
};

// Throws std::out_of_range for a reason, a currency or a product that analytics does not know.
std::vector<VirtualCurrencyEvent> CurrencyEventsOf(const contracts::CurrencyUpdate& update,
                                                   const CurrencyContext& context);

}  // namespace lorvane::native
