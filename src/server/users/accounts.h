// Who a player is. Neither their credentials nor their tokens are stored, only hashes.
#pragma once

#include <optional>
#include <string>

#include "server/storage/database.h"

namespace lorvane::server {

// The same credential always leads to the same user, who is created on first sight.
std::string FindOrCreateUser(Database& database, const std::string& gameId, const std::string& provider,
                             const std::string& credential);

std::string IssueToken(Database& database, const std::string& user);
std::optional<std::string> UserOfToken(Database& database, const std::string& token);

}  // namespace lorvane::server
