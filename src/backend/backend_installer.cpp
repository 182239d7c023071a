#include "backend/backend_installer.h"

#include "backend/http/http_service.h"
#include "backend/messaging/admin_messaging_service.h"
#include "backend/service/make_from.h"
#include "backend/team/team_service.h"
#include "backend/user/user_service.h"

namespace lorvane::backend {

void ServiceClientsInstaller(Container& container) {
  container.BindFactory<HttpService>(
      MakeFrom<HttpService, platform::IHttpTransport, IClock, platform::Journal>);
  UserServiceInstaller(container);
  TeamServiceInstaller(container);
  AdminMessagingServiceInstaller(container);
}

}  // namespace lorvane::backend
