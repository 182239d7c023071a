// Picks one of several things, each as often as its weight says.
#pragma once

#include <ranges>

#include "engine/core/random.h"

namespace lorvane::collections {

// Null, and no random number spent, when nothing has any weight.
template <std::ranges::forward_range Range, class WeightOf>
const std::ranges::range_value_t<Range>* DrawWeighted(const Range& candidates, WeightOf weightOf,
                                                      Random& random) {
  int total = 0;
  for (const auto& candidate : candidates) total += weightOf(candidate);
  if (total <= 0) return nullptr;

  int left = random.Range(0, total);
  for (const auto& candidate : candidates) {
    left -= weightOf(candidate);
    if (left < 0) return &candidate;
  }
  return nullptr;
}

}  // namespace lorvane::collections
