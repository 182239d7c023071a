// Puts the figure that a benchmark program must reach at the top of its report.
#pragma once

#include <string>

#include <benchmark/benchmark.h>

namespace lorvane {

struct Goal {
  Goal(const std::string& name, const std::string& aim) { benchmark::AddCustomContext("goal " + name, aim); }
};

}  // namespace lorvane
