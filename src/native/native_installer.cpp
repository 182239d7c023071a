/*
 * Builds the native services and binds them, with the ads and analytics that rest on them, into
 * the containers. The native part does real work while installing: it marks an existing player's
 * device, if needed, and then starts the library, before it binds anything. The other installers
 * bind controllers and call the installers of their own areas.
 */
#include "native/native_installer.h"

#include "data/profile/user_data.h"
#include "engine/core/log.h"
#include "foundation/binding.h"
#include "foundation/settings/settings.h"
#include "native/ads/adapters/ad_adapters.h"
#include "native/ads/policy/ad_controller.h"
#include "native/ads/services/ad_services.h"
#include "native/analytics/currency_analytics_controller.h"
#include "native/analytics/startup_analytics_controller.h"
#include "native/analytics/vantor_analytics_controller.h"
#include "native/attribution/mmp_controller.h"
#include "native/attribution/singular_service.h"
#include "native/experiments/experiment.h"
#include "platform/files.h"
#include "platform/native/native_library.h"

namespace lorvane::native {
namespace {

// One profile at either of the two paths is enough to count the player as an existing one.
bool HasProfile(platform::IFiles& files) {
  return files.Exists(data::UserData::GetPath(files, true)) ||
         files.Exists(data::UserData::GetPath(files, false));
}

}  // namespace

void NativeServicesInstaller(Container& container) {
  const auto library = container.ResolveShared<platform::INativeLibrary>();
  auto& files = container.Resolve<platform::IFiles>();
  const auto& settings = container.Resolve<Settings>();
  const Installation installation{files.DataFolder().string(), settings.Version()};

  // Creating CoreServices comes before starting it, because Experiment needs it to check that the
  // start has not happened yet.
  const auto core = std::make_shared<CoreServices>(library, installation);
  const auto experiment = std::make_shared<Experiment>(library, core, installation);
  // Tests that are meant for new players must not take in those who were here before the library.
  log::Guard("[Experiment]", [&] {
    // Once migration is done, the profile files are not looked for again. This step must stay
    // above Initialize: MarkAsOldDevice throws as soon as the state is no longer Uninitialized.
    if (!experiment->IsMigrationDone() && HasProfile(files)) experiment->MarkAsOldDevice();
  });
  // The options not named here keep their defaults, such as a schema version of 1.
  core->Initialize({.AppId = settings.ApplicationId()});

  container.BindInstance(core);
  container.BindInstance(experiment);
  container.BindInstance(MakeNativeEventLogger(library));
}

void RootAdsInstaller(Container& container) {
  AdAdaptersInstaller(container);
  AdServicesInstaller(container);
  BindController<AdController, contracts::IAdService>(container);
  container.BindValue(AdConfig::Standard());
}

void RootAnalyticsInstaller(Container& container) {
  BindController<StartupVantorAnalyticsController>(container);
  SingularInstaller(container);
}

void AnalyticsInstaller(Container& container) {
  // First, so that a change of coins is reported before the new stock is.
  BindController<CurrencyAnalyticsController>(container);
  // Bound after the currency controller on purpose; swapping the two would undo the order of
  // reports described above.
  BindController<VantorAnalyticsController>(container);
  BindController<MMPController>(container);
}

}  // namespace lorvane::native
