// Tells the service clients about the profile in play. They outlive every profile, so the hooks always look
// at the current one.
#pragma once

#include <memory>
#include <string>

#include "backend/user/user_records.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class Localization;
}

namespace lorvane::platform {
struct DeviceId;
}

namespace lorvane::data {
class UserData;
}

namespace lorvane::contracts {
class IUserChangedStream;
}

namespace lorvane::backend {

struct LeaderboardDelegateManager;
struct TeamDelegateManager;
struct UserDelegateManager;

class GameHooks final : public AbstractController<> {
 private:
  void InitializeController() override;
  std::string UserGameId() const;
  std::string GetDefaultName(const UserInfo& user) const;

  Inject<UserDelegateManager> userHooks_{*this};
  Inject<TeamDelegateManager> teamHooks_{*this};
  Inject<LeaderboardDelegateManager> leaderboardHooks_{*this};
  Inject<contracts::IUserChangedStream> userChanged_{*this};
  Inject<Localization> localization_{*this};
  Inject<platform::DeviceId> device_{*this};
  // None until start-up has chosen one.
  std::shared_ptr<data::UserData> profile_;
};

}  // namespace lorvane::backend
