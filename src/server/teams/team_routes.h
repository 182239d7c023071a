// Creating, finding and editing teams.
#pragma once

#include "server/route.h"

namespace lorvane::server {

Routes TeamRoutes();

}  // namespace lorvane::server
