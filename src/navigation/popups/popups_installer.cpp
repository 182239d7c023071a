/*
 * Binds a scene's popup queue, its dim and the shared message popups, and puts the token counter
 * in the root container.
 */
#include "navigation/popups/popups_installer.h"

#include "engine/scene/scene.h"
#include "foundation/binding.h"
#include "navigation/popups/messages/confirmation_popup.h"
#include "navigation/popups/messages/loading_popup.h"
#include "navigation/popups/messages/message_popups.h"
#include "navigation/popups/queue/popup_manager.h"

namespace lorvane::navigation {

void PopupsInstaller(Container& container) {
  container.BindFactory<BackgroundPopupExposer>([](Container& services) {
    return std::make_shared<BackgroundPopupExposer>(BuildBackgroundPopup(services.Resolve<Scene>().Root()));
  });
  // Bound by its interface as well, which is how the dim and the kinds ask for the queue.
  BindController<PopupManager, IPopupFlowManager>(container);
  BindController<BackgroundPopupController>(container);

  MessagePopupsInstaller(container);
  ConfirmationPopupInstaller(container);
  LoadingPopupInstaller(container);
}

// Outlives each scene's queue, so a token kept from an earlier scene does not match a display of a
// later one.
void PopupsRootInstaller(Container& root) { root.BindValue(PopupFlowTokens()); }

}  // namespace lorvane::navigation
