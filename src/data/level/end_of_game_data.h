// What is announced when a level has been completed.
#pragma once

#include "data/level/level_data.h"

namespace lorvane::data {

struct EndOfGameData {
  data::LevelData LevelData;
};

}  // namespace lorvane::data
