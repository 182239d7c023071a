/*
 * Registers the navigation manager under its interfaces for moving, history and pausing, and the
 * back stream under its own interface.
 */
#include "navigation/views/views_installer.h"

#include "foundation/binding.h"
#include "navigation/views/navigation_back_stream.h"
#include "navigation/views/navigation_manager.h"

namespace lorvane::navigation {

void ViewsInstaller(Container& container) {
  container.Bind<NavigationManager, INavigationManager, INavigationHistory, contracts::INavigationPause>();
  BindStream<NavigationBackStream, INavigationBackStream>(container);
}

}  // namespace lorvane::navigation
