// Binds what the side menu's settings lead to: its switches, the help popup and the choice of language.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::engagement {

void SettingsInstaller(Container& container);

}  // namespace lorvane::engagement
