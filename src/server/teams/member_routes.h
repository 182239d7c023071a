// Joining and leaving teams.
#pragma once

#include "server/route.h"

namespace lorvane::server {

Routes MemberRoutes();

}  // namespace lorvane::server
