// The game's unit of duration. Any chrono literal converts to it: 0.5s, 200ms, 2min.
#pragma once

#include <chrono>

namespace lorvane::inline engine {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

}  // namespace lorvane::inline engine
