// The players' tournament.
#pragma once

#include "server/route.h"

namespace lorvane::server {

Routes TournamentRoutes();

}  // namespace lorvane::server
