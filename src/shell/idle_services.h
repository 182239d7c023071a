// Services that say nothing, for a scene with no board.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::shell {

// Call it last: it binds only what is missing.
void IdleServicesInstaller(Container& container);

}  // namespace lorvane::shell
