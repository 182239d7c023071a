// Puts the figure that a benchmark program must reach at the top of its report, and each figure beside its
// goal on the benchmark's own line.
#pragma once

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace lorvane {

struct Goal {
  Goal(const std::string& name, const std::string& aim) { benchmark::AddCustomContext("goal " + name, aim); }
};

// Figures judged against their goals, shown as "launch_ms 312 (at most 400) PASS", with the machine's load
// beside them since a busy machine makes every figure worse.
class Verdicts {
 public:
  void AtMost(const std::string& name, double figure, double goal) {
    Add(name, figure, figure <= goal, "at most", goal);
  }
  void AtLeast(const std::string& name, double figure, double goal) {
    Add(name, figure, figure >= goal, "at least", goal);
  }

  void Note(const std::string& text) { text_ += text + "; "; }

  void Report(benchmark::State& state) const {
    double load[1] = {0};
    getloadavg(load, 1);
    state.SetLabel(fmt::format("{}load {:.1f}", text_, load[0]));
    for (const auto& [name, figure] : counters_) state.counters[name] = figure;
  }

 private:
  void Add(const std::string& name, double figure, bool met, const char* aim, double goal) {
    text_ += fmt::format("{} {:.3g} ({} {:g}) {}; ", name, figure, aim, goal, met ? "PASS" : "MISS");
    counters_.emplace_back(name, figure);
  }

  std::string text_;
  std::vector<std::pair<std::string, double>> counters_;
};

}  // namespace lorvane
