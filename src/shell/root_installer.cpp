/*
 * Fills the root container, first with the native services and a few ready-made values, then with
 * the installers of each feature. What is bound here outlives a change of scene, so the start-up
 * and game scenes can both rely on it.
 */
#include "shell/root_installer.h"

#include "backend/backend_installer.h"
#include "collections/badges/badge_settings.h"
#include "contracts/relays.h"
#include "debug/debug_installer.h"
#include "economy/economy_installer.h"
#include "engagement/updates/launch_update_check.h"
#include "foundation/back_key/native_back_stream.h"
#include "foundation/binding.h"
#include "foundation/cloud/cloud_streams.h"
#include "foundation/frame_pace/frame_pace_controller.h"
#include "foundation/io/io_service.h"
#include "foundation/remote_config/remote_config_stream.h"
#include "foundation/scene_loading/single_scene_loader_controller.h"
#include "foundation/settings/local_configuration.h"
#include "native/native_installer.h"
#include "navigation/popups/popups_installer.h"
#include "presentation/backgrounds/background_theme_streams.h"
#include "presentation/sound/sounds_installer.h"
#include "presentation/theme/theme_exposer.h"
#include "shell/start_up/start_up_controller.h"

namespace lorvane::shell {

void RootInstaller(Container& container) {
  native::NativeServicesInstaller(container);
  // Packaged() runs right here, so this configuration is read during installation and not at its
  // first use.
  container.BindValue(LocalConfigurationScriptable::Packaged());
  container.BindValue(collections::BadgeSettings::Packaged());
  debug::DebugSettingsInstaller(container);
  // Created once at the root, so that loading the start-up scene again, as a change of language
  // does, does not begin with a fresh one.
  container.BindValue(LaunchState());

  CloudStreamsInstaller(container);
  IoInstaller(container);
  // Bound under its interface, through which NavigationController starts it once the first move is
  // allowed.
  BindController<FramePaceController, IFramePace>(container);
  RemoteConfigInstaller(container);
  SceneLoaderInstaller(container);
  // The game scene disables this stream while navigation is blocked.
  BindStream<NativeBackStream, INativeBackStream>(container);
  contracts::RootRelaysInstaller(container);
  navigation::PopupsRootInstaller(container);
  backend::BackendInstaller(container);
  native::RootAdsInstaller(container);
  native::RootAnalyticsInstaller(container);
  economy::ShopStartupInstaller(container);
  engagement::AppUpdateInstaller(container);
  presentation::MusicInstaller(container);
  presentation::SfxListInstaller(container);
  presentation::ThemeInstaller(container);
  presentation::BackgroundThemeInstaller(container);
}

}  // namespace lorvane::shell
