// What the parts of the user client share: their version header and their log prefix.
#pragma once

#include <string_view>

#include "backend/wire/service_client.h"

namespace lorvane::backend {

inline constexpr std::string_view UserLogPrefix = "[GAME_SERVICES_USER]";

inline ServiceConfig UserServiceConfig(const Endpoints& endpoints, Callback<std::string()> userToken = {}) {
  return {endpoints.User, {{"gameservices-user-version", "3.0.0-preview1"}}, std::move(userToken)};
}

}  // namespace lorvane::backend
