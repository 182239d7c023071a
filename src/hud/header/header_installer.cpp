#include "hud/header/header_installer.h"

#include "engine/scene/scene.h"
#include "foundation/binding.h"
#include "hud/header/header_controller.h"
#include "hud/header/header_exposer.h"
#include "hud/header/header_template.h"
#include "navigation/popups/standalone/popup_camera_exposer_base.h"

namespace lorvane::hud {

void HeaderInstaller(Container& container) {
  container.BindFactory<HeaderExposer, HeaderExposer, contracts::IHeaderButtons>([](Container& services) {
    presentation::Kit kit(services, services.Resolve<Scene>().Root().AddChild("Header"));
    return BuildHeader(kit);
  });
  container
      .BindFactory<Camera>([](Container& services) {
        return std::static_pointer_cast<Camera>(
            services.Resolve<HeaderExposer>().OverlayCamera->shared_from_this());
      })
      .WithId(navigation::HeaderCameraId);
  BindController<HeaderController>(container);
}

}  // namespace lorvane::hud
