// Logging in, and players' names and pictures.
#pragma once

#include "server/route.h"

namespace lorvane::server {

Routes UserRoutes();

}  // namespace lorvane::server
