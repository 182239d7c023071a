// The cloud's analytics.
#pragma once

#include <string_view>

#include "engine/core/json.h"

namespace lorvane::platform {

// Lets the game attach an id and named text properties to a user, and log named events with JSON
// parameters.
class ICloudAnalytics {
 public:
  virtual ~ICloudAnalytics() = default;

  virtual void SetUserId(std::string_view id) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void LogEvent(std::string_view name, const Json::Object& parameters) = 0;
};

}  // namespace lorvane::platform
