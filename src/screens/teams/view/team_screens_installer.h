// Binds the team view, the emblems and the popups that the team and league screens share.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::screens {

void TeamScreensInstaller(Container& container);

}  // namespace lorvane::screens
