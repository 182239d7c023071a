#include "hud/hud_installer.h"

#include "engine/text/localized_string.h"
#include "foundation/binding.h"
#include "hud/common_injectables.h"
#include "hud/events/event_manager_installer.h"
#include "hud/header/header_installer.h"
#include "hud/wallet/currencies_installer.h"

namespace lorvane::hud {
namespace {

void ErrorTextsInstaller(Container& container) {
  container.BindValue(Text("Error/Title")).WithId("ErrorPopupTitle");
  container.BindValue(Text("Error/NoAd")).WithId("ErrorPopupNoAdMessage");
  container.BindValue(Text("Error/Simple")).WithId("ErrorPopupSimpleMessage");
  container.BindValue(Text("Error/Service")).WithId("GenericServiceError");
  container.BindValue(Text("Error/Refused")).WithId("GenericServiceRefused");
  container.BindValue(Text("Error/Maintenance")).WithId("GenericServiceMaintenance");
}

}  // namespace

void HudInstaller(Container& container) {
  ErrorTextsInstaller(container);
  container.Bind<CommonInjectables>();
  EventManagerInstaller(container);
  CurrenciesInstaller(container);
  HeaderInstaller(container);
}

}  // namespace lorvane::hud
