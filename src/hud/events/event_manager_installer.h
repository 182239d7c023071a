// Binds the timed events: their schedule, rules, record and themes, and the manager that runs them.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::hud {

void EventManagerInstaller(Container& container);

}  // namespace lorvane::hud
