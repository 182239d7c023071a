// The rules that are fixed for a build and cannot be changed remotely.
#pragma once

#include "engine/core/json_reader.h"

namespace lorvane::inline foundation {

struct LocalConfigurationScriptable {
  // How many bonus words earn one reward; never below 1.
  int BonusWordsForReward = 20;

  static LocalConfigurationScriptable Read(const JsonReader& asset);
  static LocalConfigurationScriptable Packaged();
};

}  // namespace lorvane::inline foundation
