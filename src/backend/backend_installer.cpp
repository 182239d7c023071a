#include "backend/backend_installer.h"

#include "backend/achievements/games_service_controller.h"
#include "backend/cloud_save/cloud_save_controller.h"
#include "backend/crosspromo/cross_promo_counters.h"
#include "backend/crosspromo/cross_promo_display.h"
#include "backend/crosspromo/cross_promo_service.h"
#include "backend/game_hooks.h"
#include "backend/http/http_service.h"
#include "backend/leaderboard/leaderboard_installer.h"
#include "backend/lists/lists_installer.h"
#include "backend/messaging/admin_message_controller.h"
#include "backend/messaging/admin_messaging_service.h"
#include "backend/service/make_from.h"
#include "backend/sign_in/apple_cloud_sign_in_controller.h"
#include "backend/sign_in/auth_controller.h"
#include "backend/sign_in/login_marker.h"
#include "backend/team/team_service.h"
#include "backend/user/user_service.h"
#include "foundation/binding.h"

namespace lorvane::backend {

void BackendInstaller(Container& container) {
  ServiceClientsInstaller(container);
  BindController<GameHooks>(container);
  BindController<CloudSaveController>(container);
  container.BindFactory<LoginMarker>(MakeFrom<LoginMarker, platform::IPreferences>);
  container.Bind<AppleCloudSignInController>().Lazy();
  container.Bind<CrossPromoDisplay>().Lazy();
}

void ServiceClientsInstaller(Container& container) {
  container.BindFactory<HttpService>(
      MakeFrom<HttpService, platform::IHttpTransport, IClock, platform::Journal>);
  UserServiceInstaller(container);
  TeamServiceInstaller(container);
  LeaderboardServiceInstaller(container);
  ListServicesInstaller(container);
  AdminMessagingServiceInstaller(container);
  container.BindFactory<CrossPromoCounters>(MakeFrom<CrossPromoCounters, platform::IPreferences>);
  container.BindFactory<CrossPromoService>(
      MakeFrom<CrossPromoService, HttpService, Endpoints, Settings, CrossPromoCounters, Random>);
}

void AuthInstaller(Container& container) { BindController<AuthController>(container); }

void AdminMessageInstaller(Container& container) { BindController<AdminMessageController>(container); }

void GamesServiceInstaller(Container& container) {
  BindController<GamesServiceController, IGamesServiceController>(container);
}

}  // namespace lorvane::backend
