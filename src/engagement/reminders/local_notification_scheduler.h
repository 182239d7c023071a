// Replaces the pending reminders whenever the game goes to the background or quits.
#pragma once

#include <optional>
#include <string>

#include "data/level/level_data.h"
#include "engagement/reminders/local_notification_data.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class AppLifecycle;
class IClock;
class Localization;
}  // namespace lorvane::inline engine
namespace lorvane::contracts {
class ILeaderboardStatus;
struct LeaderboardInfo;
}  // namespace lorvane::contracts
namespace lorvane::hud {
class CommonInjectables;
class EventManagerSchedule;
struct EventsSchedule;
}  // namespace lorvane::hud

namespace lorvane::engagement {

class MobileNotificationController;

// A weekly event that has already begun counts as starting again a week later.
std::optional<DateTime> GetNextCollectionEventStartTime(const hud::EventsSchedule& schedule, DateTime now);

// The first word still to find, once the player has found another.
std::optional<std::string> HintWordOf(const data::LevelData& level);

class LocalNotificationScheduler final : public AbstractController<> {
 private:
  void InitializeController() override;
  void ReplaceReminders();
  // False if the player has asked for none, or none is coming.
  bool ScheduleEventMessages(const contracts::LeaderboardInfo& tournament);
  void ScheduleComeBackMessage();
  void Schedule(const LocalNotificationData::Group& group, TimeSpan from = {}, const std::string& word = {});

  Inject<LocalNotificationData> localNotificationData_{*this};
  Inject<hud::CommonInjectables> common_{*this};
  Inject<contracts::ILeaderboardStatus> leaderboard_{*this};
  Inject<hud::EventManagerSchedule> schedule_{*this};
  Inject<MobileNotificationController> mobileNotificationController_{*this};
  Inject<AppLifecycle> lifecycle_{*this};
  Inject<Localization> localization_{*this};
  Inject<IClock> clock_{*this};
  Inject<Random> random_{*this};
  std::optional<data::LevelData> level_;
};

}  // namespace lorvane::engagement
