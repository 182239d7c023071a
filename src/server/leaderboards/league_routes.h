// The teams' league.
#pragma once

#include "server/route.h"

namespace lorvane::server {

Routes LeagueRoutes();

}  // namespace lorvane::server
