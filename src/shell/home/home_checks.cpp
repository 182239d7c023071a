#include "shell/home/home_checks.h"

#include <vector>

#include "hud/common_injectables.h"

namespace lorvane::shell {
namespace {

// Nothing when the check does not apply.
using Outcome = std::optional<Observable<HomeCheckState>>;

[[maybe_unused]] Outcome Then(const std::optional<Observable<Unit>>& closed, HomeCheckState state) {
  if (!closed) return std::nullopt;
  return closed->Select([state] { return state; });
}

}  // namespace

Observable<HomeCheckState> HomeChecks::Run() {
  const std::vector<Callback<Outcome()>> checks = {};
  for (const auto& check : checks) {
    if (const Outcome outcome = check()) return *outcome;
  }
  return Observable<HomeCheckState>::Return(HomeCheckState::Finished);
}

}  // namespace lorvane::shell
