// The ways in which tests can make a path misbehave.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/exchange.h"

namespace lorvane::server {

// "503", "500", "envelope-2" and the other envelope errors, "empty", "nonsense", "silent" and "slow".
std::vector<std::string> FaultModes();

// Only a slow request is still carried out.
bool IsCarriedOutUnder(std::string_view mode);

// What the client gets in place of `response`.
Response ApplyFault(std::string_view mode, Response response);

}  // namespace lorvane::server
