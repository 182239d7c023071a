// Fills the database from a seed document: other players, teams, seasons, messages, a campaign. The format
// is described in docs/server.md.
#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/json_reader.h"
#include "server/storage/database.h"

namespace lorvane::server {

// Times in the seed count from `now`, and file names from `folder`. Throws JsonError on a mistake.
void ApplySeed(Database& database, const JsonReader& seed, const std::filesystem::path& folder,
               std::int64_t now);

}  // namespace lorvane::server
