// The calendar in force: the fixed seasons of a seed file if it gave any, else the rolling ones.
#pragma once

#include <cstdint>

#include "engine/core/json_reader.h"
#include "server/leaderboards/calendar.h"
#include "server/storage/database.h"

namespace lorvane::server {

Calendar LoadCalendar(Database& database);

// The times in `seasons` count from `origin`.
void StoreFixedSeasons(Database& database, const JsonReader& seasons, std::int64_t origin);

}  // namespace lorvane::server
