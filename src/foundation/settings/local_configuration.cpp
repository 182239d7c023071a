/*
 * Builds the fixed rules from the packaged asset by way of Read, so the lower bound on bonus words
 * applies there too.
 */
#include "foundation/settings/local_configuration.h"

#include "engine/core/packaged.h"

namespace lorvane::inline foundation {

LocalConfigurationScriptable LocalConfigurationScriptable::Read(const JsonReader& asset) {
  return {.BonusWordsForReward = asset["BonusWordsForReward"].AtLeast(1)};
}

LocalConfigurationScriptable LocalConfigurationScriptable::Packaged() {
  return Read(LoadConfig("local_configuration"));
}

}  // namespace lorvane::inline foundation
