// Seasons, periods and reward tables.
#pragma once

#include "server/route.h"

namespace lorvane::server {

Routes ConfigRoutes();

}  // namespace lorvane::server
