// The words that analytics uses for the game's things. A value that has none throws std::out_of_range.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "contracts/currency/currency_type.h"
#include "contracts/currency/update_reason.h"
#include "contracts/events/event_data.h"
#include "data/level/level_kind.h"
#include "data/level/validation_status.h"
#include "engine/core/observable.h"
#include "native/analytics/event_logger.h"

namespace lorvane::data {
class LevelData;
class UserData;
}  // namespace lorvane::data

namespace lorvane::native {

inline constexpr const char* PurchasedCoinsProperty = "purchased_coins";

// For a daily puzzle, its date as 20260302.
int GetLevelIndex(const data::LevelData& level);
LevelContext ContextOf(const data::LevelData& level);

std::string_view ToPropertyValue(data::LevelKindEnum levelKind);
std::string_view ToPropertyValue(contracts::UpdateReason reason);
std::string_view ToPropertyValue(contracts::WordGameEventType type);
std::string_view ToPropertyValue(contracts::CurrencyType type);
// For the two currencies of a timed event.
std::string_view ToPropertyValue(contracts::CurrencyType currency, contracts::WordGameEventType type);
std::string SuffixWithLevelKind(std::string_view text, data::LevelKindEnum levelKind);

std::string_view MoveStatusOf(data::ValidationStatus status);
std::string_view GradeNameOf(std::int64_t grade);
// Whether the player brought it about.
bool IsUserAction(contracts::UpdateReason reason);
// From the profile's record of how ads came to be removed.
StopPubType StopPubTypeOf(std::string_view adRemovalPurchaseMode);

// The highest main level, and the highest expert level once there is one: at once, then at each change.
Observable<std::int64_t> HighestLevels(const data::UserData& user);

}  // namespace lorvane::native
