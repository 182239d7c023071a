/*
 * Finds a request's header by a linear scan; of duplicates, the first wins.
 */
#include "server/exchange.h"

#include <strings.h>

namespace lorvane::server {

std::string Request::Header(const std::string& name) const {
  for (const auto& [key, value] : Headers) {
    if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
  }
  return {};
}

}  // namespace lorvane::server
