/*
 * Loads the packaged default table, logs defaults that are missing, and narrows long values to
 * int.
 */
#include "foundation/remote_config/remote_config.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/packaged.h"

namespace lorvane::inline foundation {

Json LoadDefaultConfig() {
  const auto folder = PackagedFolder() / "remote_config";
  return LoadMergedJson(folder / "common").Merge(LoadMergedJson(folder / "lorvane"));
}

void IRemoteConfig::ReportMissingDefault(std::string_view key) {
  log::Error("The remote value \"{}\" has no packaged default of the kind it is read as", key);
}

int IRemoteConfig::GetInt(std::string_view key) const {
  const std::int64_t value = GetLong(key);
  // Checked before the cast, which would change the value silently: with a 32-bit int, 3000000000
  // would become -1294967296.
  if (!std::in_range<int>(value))
    throw std::overflow_error(fmt::format("{} is too large for '{}'", value, key));
  return static_cast<int>(value);
}

}  // namespace lorvane::inline foundation
