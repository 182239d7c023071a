// The library's side of analytics.fbs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/json.h"

namespace lorvane::platform {

struct DecodedAnalytics {
  // The name of its table, such as "GameStartedEvent".
  std::string Kind;
  // As sent: a field that has its default value is not there.
  Json Fields;
};

// Nothing if the buffer is not a sound analytics envelope.
std::optional<DecodedAnalytics> DecodeAnalytics(std::span<const std::uint8_t> buffer);

}  // namespace lorvane::platform
