// Gathers the game scene's debug options, for the console and the driver.
#pragma once

#include <vector>

#include "contracts/events/event_data.h"
#include "debug/options/option_list.h"
#include "engine/core/task.h"
#include "foundation/abstract_controller.h"
#include "modes/daily_bonus/daily_bonus_data.h"
#include "screens/tournament/view/leaderboard_chests.h"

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
namespace lorvane::modes {
class DailyBonusPopupFlowEntity;
}
namespace lorvane::screens {
class LeaderboardUnlockChestPopupFlowEntity;
}

namespace lorvane::debug {

class DebugOptionsController final : public AbstractController<> {
 public:
  const OptionList& Options() const { return options_; }

  // Adds an event that begins now to the schedule. With `forceCreation`, the player is in it at once.
  void StartEvent(contracts::WordGameEventType type, contracts::WordGameEventTheme theme, bool forceCreation);
  void StopEvent();

  // The daily bonus with this reward, due or not; nothing is recorded.
  void ShowDailyBonusPopup(modes::DailyBonusType type);
  // Opens chests as a tournament result would, with these pieces inside.
  void ShowAvatarUnlocked(std::vector<collections::AvatarReward> rewards, int chestLevel);
  void ShowAvatarUnlocked(std::vector<screens::OpenedChest> chests);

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
  Inject<modes::DailyBonusPopupFlowEntity> dailyBonus_{*this};
  Inject<screens::LeaderboardUnlockChestPopupFlowEntity> chests_{*this};

  OptionList options_;
  std::string pushMessagingToken_;
};

}  // namespace lorvane::debug
