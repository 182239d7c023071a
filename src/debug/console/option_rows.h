// The editors of the debug console: one row for each option.
#pragma once

#include <functional>

#include "debug/options/option_list.h"
#include "engine/core/subscription.h"

namespace lorvane::presentation {
class Box;
}

namespace lorvane::debug {

// Adds the row, with what it listens to kept in `life`. Calling the result shows the option's value anew.
std::function<void()> AddOptionRow(const presentation::Box& list, const Option& option,
                                   CompositeDisposable& life);

}  // namespace lorvane::debug
