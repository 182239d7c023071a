// Gathers the game scene's debug options, for the console and the driver.
#pragma once

#include "contracts/events/event_data.h"
#include "debug/options/option_list.h"
#include "engine/core/task.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class IClock;
class Random;
}  // namespace lorvane::inline engine
namespace lorvane::platform {
class IPushMessaging;
}
namespace lorvane::data {
class UserData;
}
namespace lorvane::hud {
class EventManagerSchedule;
class WordGameEventUserData;
}  // namespace lorvane::hud

namespace lorvane::debug {

class DebugOptionsController final : public AbstractController<> {
 public:
  const OptionList& Options() const { return options_; }

  // Adds an event that begins now to the schedule. With `forceCreation`, the player is in it at once.
  void StartEvent(contracts::WordGameEventType type, contracts::WordGameEventTheme theme, bool forceCreation);
  void StopEvent();

  // Empty until the cloud has answered, and if it fails.
  const std::string& PushMessagingToken() const { return pushMessagingToken_; }

 private:
  void InitializeController() override;
  Task<> FetchPushMessagingToken();

  Inject<platform::IPushMessaging> pushMessaging_{*this};
  InjectAll<IOptionGroup> groups_{*this};
  Inject<IClock> clock_{*this};
  Inject<Random> random_{*this};
  Inject<data::UserData> profile_{*this};
  Inject<hud::EventManagerSchedule> schedule_{*this};
  Inject<hud::WordGameEventUserData> registration_{*this};

  OptionList options_;
  std::string pushMessagingToken_;
};

}  // namespace lorvane::debug
