// Hands the player what the game's support has left for them, one message at a time.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/core/observable.h"
#include "engine/core/task.h"
#include "foundation/abstract_controller.h"

namespace lorvane::platform {
class ICrashReporter;
}

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::backend {

class IAdminMessagingService;
class ITeamService;
struct UserAdminMessage;

class AdminMessageController final : public AbstractController<> {
 public:
  // Nothing if no message waits. Otherwise it takes the next, and answers once its popup, if any, has closed.
  std::optional<Observable<Unit>> Check();

 private:
  enum class Types { Coins, Level, StopAds, Text };

  struct AdminMessageData {
    std::int64_t Id = 0;
    std::string Message;
    Types Type{};
    // The coins, or the level's number.
    int IntValue = 0;
  };

  void InitializeController() override;
  Task<> LoadAdminMessages(CancellationToken token);
  std::optional<AdminMessageData> Read(const UserAdminMessage& message) const;
  // The text to show, if any. A message is only applied once the server has marked it, so never twice.
  Task<std::optional<std::string>> Receive(AdminMessageData message, CancellationToken token);
  // False if it has nothing to give.
  bool Apply(const AdminMessageData& message);
  void AddCoins(int amount);
  bool UnlockLevel(const AdminMessageData& message);
  void Report(const std::string& problem) const;

  Inject<hud::CommonInjectables> common_{*this};
  Inject<IAdminMessagingService> messaging_{*this};
  Inject<ITeamService> teamService_{*this};
  Inject<platform::ICrashReporter> crashReporter_{*this};
  std::deque<AdminMessageData> messages_;
};

}  // namespace lorvane::backend
