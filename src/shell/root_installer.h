// The services that last for the whole run, across every scene.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::shell {

void RootInstaller(Container& container);

}  // namespace lorvane::shell
