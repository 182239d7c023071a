// The server's tables.
#pragma once

#include "server/storage/database.h"

namespace lorvane::server {

void CreateTables(Database& database);
void EmptyTables(Database& database);

}  // namespace lorvane::server
