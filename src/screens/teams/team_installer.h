// Binds teams and their league in the game scene.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::screens {

void TeamInstaller(Container& container);

}  // namespace lorvane::screens
